#pragma once

#include "platform/shell.h"

#include <QStringList>

// Answers every document with the number it is given and records what it was handed.
class FakeShell final : public Shell {
public:
    int open(const QString& document) override
    {
        documents << document;
        return answer;
    }
    int answer = Answer::Opened;
    QStringList documents;
};
