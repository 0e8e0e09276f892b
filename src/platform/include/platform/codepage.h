#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1251, the code page of the records file: one byte is one character, no byte-order
// mark, no multi-byte sequences.

// Every byte value becomes exactly one character, so any byte sequence survives a round trip
// through fromWindows1251 and toWindows1251 unchanged.
QString fromWindows1251(QByteArrayView bytes);

// One byte per character (after composing, so a letter typed as base and accent still counts
// as that letter); a character that Windows-1251 cannot hold becomes "?".
QByteArray toWindows1251(QStringView text);
