#pragma once

#include <QString>

// Hands a document or an address to the program that the desktop associates with it.
class Shell {
public:
    // Answers in the numbers of the Windows shell's open operation: above 32 the document was
    // handed over; 32 or less says why not.
    struct Answer {
        static constexpr int FileNotFound = 2;
        static constexpr int AccessDenied = 5;
        static constexpr int NoAssociation = 31;
        static constexpr int Opened = 33;
    };

    virtual ~Shell() = default;
    virtual int open(const QString& document) = 0;
};
