/*
 * Writes each address it is asked to open into the shared log as "open <address>" and opens
 * nothing.
 */
#pragma once

#include "ActLog.h"
#include "services/LinkOpener.h"

class RecordingLinkOpener : public LinkOpener
{
public:
    explicit RecordingLinkOpener(ActLog& log) : log_(log) {}

    void open(const std::string& address) override { log_.push_back("open " + address); }

private:
    ActLog& log_;
};
