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

// A text as Windows-1251 can hold it, for a name the player types. Each character it has stays;
// one it lacks becomes its plain form where that is made of characters it has: the letter
// without its accents (é → e, ü → u), a letter spelt out (ß → ss, æ → ae, ø → o), a compatibility
// form as its ordinary characters (ﬁ → fi, a full-width Ａ → A), a letter of another script in
// Latin letters by transliteration (李雷 → Li Lei, Ελένη → Elene; a script without capitals
// gets one for each word). A character with no plain form (an emoji, a zero-width joiner) stays
// in `text` as it was and is listed in `unkept`, each once, as first typed.
// A text that Windows-1251 holds whole comes back unchanged, composed (й typed as и and a breve
// is й): toWindows1251 of it gives the bytes it gave before.
struct Windows1251Form {
    QString text;
    QString unkept;
};
Windows1251Form windows1251Form(QStringView text);
