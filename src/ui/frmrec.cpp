#include "frmrec.h"

void frmRec::present(QWidget*, const QString&, Dialogs&) {}
