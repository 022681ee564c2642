#pragma once

#include "LinkOpener.h"

// Hands the address to the desktop's own handler for web and mail links; no shell is involved.
class DesktopLinkOpener : public LinkOpener
{
public:
    void open(const std::string& address) override;
};
