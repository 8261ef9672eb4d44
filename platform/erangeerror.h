#pragma once

#include <stdexcept>

// Raised by every checked array access that falls outside the array's index range.
class ERangeError : public std::out_of_range
{
public:
    ERangeError()
        : std::out_of_range("Range check error")
    { }
};
