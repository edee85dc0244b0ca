#include "veri/grading/sts_tabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* kTurm = "0.063 0.5 1 2 4 8 16 31.5";
const char* kSumProz = "2.0;12;20;30;45;62;85;100;100";

TEST(StsTabelle, PlantTypicalGradingMatchesSievesWrittenDifferently) {
  EXPECT_EQ(WerktypDurchgaenge("0,5;1;2;4;8;16", "0.5 12|1 20|2 28"), "12;20;28;;;");
  EXPECT_EQ(WerktypDurchgaenge("0,5;1;2;4;8;16", ""), ";;;;;");
  EXPECT_EQ(WerktypDurchgaenge("0,5;1;2", "0.5 12||1 20"), "12;;") << "the items end at the first empty one";
  EXPECT_EQ(WerktypToleranzen("20;;30", "5;5;7"), "15-25;;23-37");
  EXPECT_EQ(WerktypToleranzen(";;;;;", "5;5;7;8;8;8"), ";;;;;");
  EXPECT_EQ(WerktypToleranzen("12.5", "5"), "8-18") << "halves round upwards";
}

TEST(StsTabelle, MeasuredValuesAndWholeNumberDifferences) {
  EXPECT_EQ(IstDurchgaenge("0,5;1;2;4;8;16", kTurm, kSumProz), "12;20;30;45;62;85");
  EXPECT_EQ(IstDurchgaenge("1;2;4;8;16;31,5", "0.063 1 2 4", "2;20;30;45"), "20;30;45;;;");
  EXPECT_EQ(IstDifferenzen("1/2;2/4;4/8;8/16", kTurm, kSumProz), "10;15;17;23");
  EXPECT_EQ(IstDifferenzen("4/8", "4 8", "45.7;62.9"), "17") << "decimals are cut before subtracting";
  EXPECT_EQ(IstDifferenzen("4/8;8/16;16/31,5", "4 8 31.5", "45;62;100"), "17;;");
}

TEST(StsTabelle, TableForTheGradingType0_32) {
  std::string sollkurven = "[0/32][STS 0/32 TL SoB][0.5 10|4 40][0.5 30|4 60][allg]\xBF[0/32][Zweite][1 1][][SDV]";
  std::string table = BuildStsTabelle(sollkurven, "0.5 12|1 20|2 30|4 45|8 62|16 85", kTurm, kSumProz);
  EXPECT_EQ(table,
            "TYP;0_32\xBF"
            "MATERIAL;STS 0/32\xBF"
            "T1_SIEBE;0,5;1;2;4;8;16\xBF"
            "T1_SDV;10-30;14-35;23-40;30-52;43-60;63-77\xBF"
            "T1_TOLERANZ;5;5;7;8;8;8\xBF"
            "T2_SIEBE;1/2;2/4;4/8;8/16\xBF"
            "T2_SOLL_DIFF;4-15;7-20;10-25;10-25\xBF"
            "T1_WT_SIEBLINIE;12;20;30;45;62;85\xBF"
            "T1_WT_TOLERANZ;7-17;15-25;23-37;37-53;54-70;77-93\xBF"
            "T1_IST_WERT;12;20;30;45;62;85\xBF"
            "T2_IST_DIFF;10;15;17;23\xBF");
  EXPECT_EQ(GetStsTabellenWert(table, "T1_SIEBE"), "0,5;1;2;4;8;16");
  EXPECT_EQ(GetStsTabellenWert(table, "T1_SDV"), "10-30;14-35;23-40;30-52;43-60;63-77");
  EXPECT_EQ(GetStsTabellenWert(table, "T2_IST_DIFF"), "10;15;17;23");
  EXPECT_EQ(GetStsTabellenWert(table, "T1"), "") << "whole names only";
  EXPECT_EQ(GetStsTabellenWert("", "TYP"), "");
}

TEST(StsTabelle, OtherTypesAndNoTargetCurve) {
  std::string table = BuildStsTabelle("[0/56][Kies ZTV SoB][][][allg]", "", "1 2 4 8 16 31,5", "20;30;45;62;85;100");
  EXPECT_EQ(table.substr(0, 9), "TYP;0_56\xBF");
  EXPECT_NE(table.find("MATERIAL;Kies\xBF"), std::string::npos);
  EXPECT_NE(table.find("T1_WT_SIEBLINIE;;;;;;\xBF"), std::string::npos);
  EXPECT_NE(table.find("T1_IST_WERT;20;30;45;62;85;100\xBF"), std::string::npos);
  EXPECT_NE(table.find("T2_IST_DIFF;15;17;23;15\xBF"), std::string::npos);
  EXPECT_NE(BuildStsTabelle("[0/45][A][][][allg]", "", "", "").find("T2_SIEBE;1/2;2/5,6;5,6/11,2;11,2/22,4\xBF"),
            std::string::npos);
  EXPECT_EQ(BuildStsTabelle("", "0.5 12", kTurm, kSumProz), "");
  EXPECT_EQ(BuildStsTabelle("[0/16][A][][][allg]", "", kTurm, kSumProz), "");
  EXPECT_EQ(BuildStsTabelle("[0/32][Stu][][][allg]", "", kTurm, kSumProz), "") << "'u' at position 9";
  EXPECT_NE(BuildStsTabelle("[0/32][S]", "", kTurm, kSumProz), "") << "nine characters: nothing at position 9";
}

}  // namespace
