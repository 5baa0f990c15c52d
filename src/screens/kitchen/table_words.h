// The small words in which the tables of all the kitchens are written and read.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace whisk {

/// "foodMc" and 4 make "foodMc4".
inline std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

/// "gy", 5 and 8 make "gy5" to "gy8".
inline std::vector<std::string> numbered(std::string_view prefix, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) {
        names.push_back(numbered(prefix, number));
    }
    return names;
}

template <class T>
bool holds(const std::vector<T>& values, const T& value) {
    return std::ranges::find(values, value) != values.end();
}

/// The rows of several tables, one table after another.
template <class Row>
std::vector<Row> joined(std::initializer_list<std::vector<Row>> tables) {
    std::vector<Row> rows;
    for (const std::vector<Row>& table : tables) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return rows;
}

}  // namespace whisk
