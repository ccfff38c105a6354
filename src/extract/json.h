#pragma once

#include <nlohmann/json.hpp>

// A JSON value that keeps key order and integer versus floating-point numbers.
using Json = nlohmann::ordered_json;
