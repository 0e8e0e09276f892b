#include "saverecord.h"

SaveResult SaveRecord(const QString&, const QString&, Dialogs&) { return SaveResult::Done; }
