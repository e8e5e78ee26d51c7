// What nearly every test includes. Tests are compiled without optimisation, where none of the warnings that GCC 12
// loses from a precompiled header fire.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
