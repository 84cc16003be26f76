from forkchain_second import cases  # noqa: F401
