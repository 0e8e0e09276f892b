#include "frmabout.h"

void frmAbout::present(QWidget*) {}
