#pragma once
// Fields of the CSV files the programs write: plain when they can be, and
// quoted (a quote doubled) when they hold a comma, a quote or a line end.

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// `text` as one CSV field.
std::string CsvField(std::string_view text);

/// The fields as one CSV line, without its line end.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace host
