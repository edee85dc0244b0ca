#include "veri/workspace/ui/pp_1.h"

CPP_1::CPP_1(CVeriApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("CPP_1");
}
