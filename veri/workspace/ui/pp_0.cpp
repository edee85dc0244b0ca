#include "veri/workspace/ui/pp_0.h"

#include <QGridLayout>
#include <QPushButton>

#include "veri/workspace/ui/veri_view.h"

CPP_0::CPP_0(CVeriApp& app, CVeriView* view) : QWidget(view), app_(app), view_(view) {
  setObjectName("CPP_0");
  auto* material = new QPushButton("Materialdefinitionen", this);
  material->setObjectName("1006");
  connect(material, &QPushButton::clicked, this, &CPP_0::OnMaterialdefinitionen);

  auto* layout = new QGridLayout(this);
  layout->addWidget(material, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(1, 1);
}

void CPP_0::OnMaterialdefinitionen() {
  view_->StartMaterialEditor();
}
