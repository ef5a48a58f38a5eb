#pragma once

#include <stdexcept>

// A text that cannot be read as the number it should hold. Callers that accept typed input
// catch it; anywhere else it reaches the error report.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
