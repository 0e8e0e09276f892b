#pragma once

#include "platform/shell.h"

// The desktop's URL handler. Only web and mail addresses are handed on:
//   empty, malformed or without a scheme       -> FileNotFound (2)
//   any scheme but http, https and mailto       -> AccessDenied (5), never reaches the desktop
//   the desktop has no handler or it failed     -> NoAssociation (31)
//   handed over                                 -> Opened (33)
class QtShell final : public Shell {
public:
    int open(const QString& document) override;
};
