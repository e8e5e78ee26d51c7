// The standard headers that most sources include. None of them may include <bits/char_traits.h>: GCC 12 drops the
// warnings that it switches off for its own code from a precompiled header, and they would then fire on inlined string
// code. Larger headers cost more to load for every source than they save the few that use them.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
