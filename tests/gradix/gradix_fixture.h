#pragma once
// A gradix started on the demo plant of a temporary installation, with
// settings of its own and every message captured.
#include <gtest/gtest.h>

#include <QSettings>
#include <string>

#include "common/messages.h"
#include "gradix/gradix_app.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/plant_folder.h"

class GradixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 0, true));
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.Start({"230103080000|Kieswerk Nord"}));
  }

  std::string MaterialOrdner() const { return folder_.data + "/#daten/#materialien"; }

  testing_support::TempDir settings_;
  PlantFolder folder_;
  MessageCapture messages_;
  CGradixApp app_;
};
