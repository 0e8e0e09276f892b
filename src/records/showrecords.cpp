#include "showrecords.h"

RecordsListing ShowRecords(const QString&) { return {}; }
