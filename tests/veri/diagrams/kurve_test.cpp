#include "veri/diagrams/kurve.h"

#include <gtest/gtest.h>

namespace {

PunktListe Punkte(std::initializer_list<CPunkt> punkte) {
  return PunktListe(punkte);
}

TEST(CPolygonMonoton, SortsAndRaisesEveryOrdinateToTheLargestBeforeIt) {
  const PunktListe gegeben = Punkte({{3, 30}, {1, 10}, {2, 5}});
  CPolygonMonoton kurve;
  kurve.Create(20, gegeben);
  EXPECT_EQ(kurve.GetWorkingPunkte(), Punkte({{1, 10}, {2, 10}, {3, 30}}));
  EXPECT_EQ(kurve.GetSortedPunkte(), kurve.GetWorkingPunkte());
  EXPECT_EQ(kurve.GetLowestPunkt(), CPunkt(1, 10));
  EXPECT_EQ(kurve.GetHighestPunkt(), CPunkt(3, 30));
  EXPECT_EQ(gegeben, Punkte({{3, 30}, {1, 10}, {2, 5}})) << "the given list stays as it was";
  EXPECT_TRUE(kurve.IsReady());
}

TEST(CPolygon, InterpolatesStrictlyInsideItsRange) {
  CPolygon kurve;
  kurve.Create(0, Punkte({{3, 30}, {1, 10}, {2, 5}}));
  EXPECT_EQ(kurve.GetWorkingPunkte(), Punkte({{1, 10}, {2, 5}, {3, 30}}));
  EXPECT_EQ(kurve.GetLowestPunkt(), CPunkt(2, 5));
  EXPECT_EQ(kurve.GetFirstPunkt(), CPunkt(1, 10));
  EXPECT_EQ(kurve.GetLastPunkt(), CPunkt(3, 30));
  EXPECT_EQ(kurve.GetWert(1), 0.0) << "the end points give no value";
  EXPECT_EQ(kurve.GetWert(3), 0.0);
  EXPECT_DOUBLE_EQ(kurve.GetWert(1.5), 7.5);
  EXPECT_EQ(kurve.GetWert(2), 5.0) << "a shared knot belongs to the earlier segment";
  double y = 0;
  EXPECT_FALSE(kurve.GetYAtX(0.5, y));
  EXPECT_TRUE(kurve.GetYAtX(2.5, y));
  EXPECT_DOUBLE_EQ(y, 17.5);
  int segment = -1;
  EXPECT_FALSE(kurve.FindSegment(4, segment));
  EXPECT_EQ(segment, 2);
}

TEST(CPolygon, FindsXOnlyWhereTheCurveRises) {
  CPolygon kurve;
  kurve.Create(0, Punkte({{1, 10}, {2, 5}, {3, 30}}));
  double x = 0;
  ASSERT_TRUE(kurve.GetXAtY(20, x));
  EXPECT_DOUBLE_EQ(x, 2.6);
  EXPECT_FALSE(kurve.GetXAtY(31, x)) << "above the highest point";
  EXPECT_FALSE(kurve.GetXAtY(4, x)) << "below the lowest point";

  CPolygon fallend;
  fallend.Create(0, Punkte({{1, 10}, {2, 5}, {3, 6}}));
  ASSERT_TRUE(fallend.GetXAtY(5.5, x));
  EXPECT_DOUBLE_EQ(x, 2.5);
  EXPECT_FALSE(fallend.GetXAtY(8, x)) << "only the falling segment holds 8";
}

TEST(CPolygon, EqualAbscissaeSortStablyAndCountAsDuplicates) {
  CPolygon kurve;
  kurve.Create(0, Punkte({{2, 1}, {1, 7}, {2, 3}}));
  EXPECT_EQ(kurve.GetWorkingPunkte(), Punkte({{1, 7}, {2, 1}, {2, 3}}));
  EXPECT_TRUE(kurve.HasDuplicateX());
  CPolygon getrennt;
  getrennt.Create(0, Punkte({{1, 1}, {1.0001, 2}}));
  EXPECT_FALSE(getrennt.HasDuplicateX());
}

TEST(CPolygon, OnePointOrNoneGivesNoValues) {
  CPolygon eins;
  eins.Create(0, Punkte({{4, 9}}));
  for (CPunkt p : {eins.GetFirstPunkt(), eins.GetLastPunkt(), eins.GetLowestPunkt(), eins.GetHighestPunkt()})
    EXPECT_EQ(p, CPunkt(4, 9));
  EXPECT_EQ(eins.GetWert(4), 0.0);
  double v = 0;
  EXPECT_FALSE(eins.GetXAtY(9, v));

  CPolygon leer;
  leer.Create(0, PunktListe());
  EXPECT_EQ(leer.GetLowestPunkt(), CPunkt(0, 0));
  EXPECT_FALSE(leer.GetYAtX(0, v));
  EXPECT_FALSE(leer.GetXAtY(0, v));
  PunktListe schnitte{{1, 1}};
  EXPECT_FALSE(leer.FindIntersections(eins, schnitte));
  EXPECT_TRUE(schnitte.IsEmpty());
}

TEST(CKurve, FindsTheCrossingOfTwoCurves) {
  CPolygon steigend, fallend;
  steigend.Create(0, Punkte({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
  fallend.Create(0, Punkte({{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}));
  PunktListe schnitte;
  ASSERT_TRUE(steigend.FindIntersections(fallend, schnitte));
  ASSERT_EQ(schnitte.GetSize(), 1);
  EXPECT_DOUBLE_EQ(schnitte.GetAt(0).x, 2);
  EXPECT_DOUBLE_EQ(schnitte.GetAt(0).y, 2);

  // Sampled at other abscissae the two are merged first.
  CPolygon grob, anders;
  grob.Create(0, Punkte({{0, 0}, {4, 4}}));
  anders.Create(0, Punkte({{1, 3}, {3, 1}}));
  PunktListe a, b;
  grob.MergeOnCommonX(anders, a, b);
  EXPECT_EQ(a, Punkte({{1, 1}, {3, 3}}));
  EXPECT_EQ(b, Punkte({{1, 3}, {3, 1}}));
  ASSERT_TRUE(grob.FindIntersections(anders, schnitte));
  ASSERT_EQ(schnitte.GetSize(), 1);
  EXPECT_DOUBLE_EQ(schnitte.GetAt(0).x, 2);
  EXPECT_DOUBLE_EQ(schnitte.GetAt(0).y, 2);
}

TEST(CKurve, TouchingOrRunningTogetherIsNoCrossing) {
  CPolygon tal, berg;
  tal.Create(0, Punkte({{0, 0}, {1, 1}, {2, 0}}));
  berg.Create(0, Punkte({{0, 2}, {1, 1}, {2, 2}}));
  PunktListe schnitte{{9, 9}};
  ASSERT_TRUE(tal.FindIntersections(berg, schnitte));
  EXPECT_TRUE(schnitte.IsEmpty()) << "touching at one knot, staying on one side";

  CPolygon zusammen, auchZusammen;
  zusammen.Create(0, Punkte({{0, 0}, {1, 1}, {2, 1}, {3, 3}}));
  auchZusammen.Create(0, Punkte({{0, 2}, {1, 1}, {2, 1}, {3, 0}}));
  ASSERT_TRUE(zusammen.FindIntersections(auchZusammen, schnitte));
  EXPECT_TRUE(schnitte.IsEmpty()) << "running together from a knot on";

  CPolygon links, rechts;
  links.Create(0, Punkte({{0, 0}, {1, 1}}));
  rechts.Create(0, Punkte({{1, 1}, {2, 0}}));
  EXPECT_FALSE(links.FindIntersections(rechts, schnitte)) << "x ranges that only meet at one end";
}

TEST(CKurve, SegmentsCrossAndTheirMeetingPoint) {
  CPolygon k;
  EXPECT_FALSE(k.SegmentsCross(1, 2, 1, 3)) << "meeting at the start";
  EXPECT_TRUE(k.SegmentsCross(1, 2, 3, 2));
  EXPECT_TRUE(k.HasTouched());
  EXPECT_TRUE(k.SegmentsCross(0, 2, 1, 1));
  EXPECT_FALSE(k.HasTouched());
  EXPECT_FALSE(k.SegmentsCross(0, 1, 2, 3));
  const CPunkt p = CKurve::IntersectSegments(0, 0, 2, 2, 0, 2, 2, 0);
  EXPECT_DOUBLE_EQ(p.x, 1);
  EXPECT_DOUBLE_EQ(p.y, 1);
}

TEST(CKurve, LengthsOfPolylines) {
  EXPECT_DOUBLE_EQ(CKurve::Distance(0, 0, 3, 4), 5);
  EXPECT_DOUBLE_EQ(CKurve::PolylineLength(Punkte({{0, 0}, {3, 4}, {3, 10}})), 11);
  EXPECT_EQ(CKurve::PolylineLength(Punkte({{5, 5}})), 0);
}

TEST(PunktListe, SortsByYAndCopiesByValue) {
  PunktListe liste = Punkte({{1, 3}, {2, 1}, {3, 2}, {4, 1}});
  liste.SortByY();
  EXPECT_EQ(liste, Punkte({{2, 1}, {4, 1}, {3, 2}, {1, 3}}));
  PunktListe kopie(liste);
  kopie.GetAt(0).x = 99;
  EXPECT_EQ(liste.GetAt(0).x, 2);
  EXPECT_EQ(kopie.GetUpperBound(), 3);
  kopie.Copy(Punkte({{7, 7}}));
  EXPECT_EQ(kopie.GetSize(), 1);
  kopie.DeleteAll();
  EXPECT_TRUE(kopie.IsEmpty());
}

}  // namespace
