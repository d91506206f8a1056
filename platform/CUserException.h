#pragma once

#include <exception>

// A failure the user has been told of already: whoever catches it stays silent.
class CUserException : public std::exception
{
public:
    const char* what() const noexcept override { return "reported to the user"; }
};
