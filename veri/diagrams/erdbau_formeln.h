#pragma once
// Earthworks formulas: the layer thickness that brings a subgrade up to a
// required Ev2 value (and the two Ev2 values that a thickness still covers),
// and the amount of an additive that dries a soil below a target water
// content. The curves of the Ev2 required-value diagram are drawn from the
// same thickness relation.
#include <string>
#include <string_view>

// The thickness in cm of a layer on a subgrade of the Ev2 value
// `unterlageEv2` that reaches the Ev2 value `sollEv2` on top (both MN/m²).
// About 0 where the two are equal, growing as the subgrade gets weaker.
double Ev2Schichtdicke(double sollEv2, double unterlageEv2);

// The thickness in whole cm (rounded half up). False when a value is 0 or
// less, or the thickness is too large to be a number of centimetres.
bool LayerThicknessForEv2(double sollEv2, double unterlageEv2, int& dicke);

// The greatest whole required value up to 180 that a layer of `dickeCm` on
// the subgrade still covers: -1 when not even 0 is covered, -999 when all up
// to 180 are. 5 when a value is 0 or less.
int ReachableEv2(double unterlageEv2, double dickeCm);

// The weakest whole subgrade value up to 120 on which a layer of `dickeCm`
// still reaches `sollEv2`, less 1; 0 when none up to 120 does. 5 when a
// value is 0 or less.
int SubgradeEv2ForThickness(double sollEv2, double dickeCm);

// The amount of an additive (in steps of 0.01, written with two decimals)
// that brings the water content below `ziel`: the texts are the natural
// water content, the temperature (15 when empty) and the extra water (0 when
// empty); `a` the soil amount, `faktor` the additive's drying factor.
// Empty when a < 1; "Wnat?" without water content; "zu kalt!" below 0 °C;
// "Wasserzugabe!" when the soil is dry enough already (it needs water);
// "nicht anwendbar" when no amount up to 25 is enough. Never negative.
std::string ComputeAdditiveAmount(std::string_view wassergehalt, std::string_view temperatur,
                                  std::string_view zusatzwasser, double a, double ziel, double faktor);
