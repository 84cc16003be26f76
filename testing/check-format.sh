#!/usr/bin/env bash
# Checks that every C++ file (*.cpp, *.hpp) of the checkout is laid out as .clang-format says.
# Lists the files that differ, with the command that fixes them, and exits 1 when there is any.
# Git's tracked and new files when run in a checkout; otherwise every file outside build/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
# A style file this clang-format cannot read would make every file differ; say so once instead.
clang-format --dump-config >/dev/null

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r file; do
        [ -e "$file" ] && files+=("$file")
    done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' | sort -u)
else
    while IFS= read -r file; do
        files+=("$file")
    done < <(find . -path ./build -prune -o -path ./.git -prune -o -type f \( -name '*.cpp' -o -name '*.hpp' \) \
        -print | sed 's|^\./||' | sort)
fi

differ=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || differ+=("$file")
done
if [ ${#differ[@]} -gt 0 ]; then
    echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format:" >&2
    printf '  %s\n' "${differ[@]}" >&2
    echo "fix with: clang-format -i ${differ[*]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
