#include "veri/specs/ui/pp_2.h"

CPP_2::CPP_2(CVeriApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("CPP_2");
}
