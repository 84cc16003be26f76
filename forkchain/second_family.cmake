# The step-graph fork chain family: forkchain-toposort, forkchain-toposort-longdouble,
# forkchain-pairwise and forkchain-exhaustive.
add_program(forkchain-toposort toposort.cpp)
add_program(forkchain-toposort-longdouble toposort-longdouble.cpp)
add_program(forkchain-pairwise pairwise.cpp)
add_program(forkchain-exhaustive exhaustive.cpp)
add_script_test(forkchain-second-family-tests tests/test_second_family.py)
add_script_test(forkchain-second-family-toposort-tests tests/test_second_family_toposort.py)
add_script_test(forkchain-second-family-pairwise-tests tests/test_second_family_pairwise.py)
add_script_test(forkchain-second-family-exhaustive-tests tests/test_second_family_exhaustive.py)
add_unit_test(forkchain-second-family-unit-tests topo_common_test.cpp)
