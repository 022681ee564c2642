#pragma once

#include <string>

// Asks the desktop to open a web or mail address. Whether anything opens is the desktop's affair.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& address) = 0;
};
