#pragma once
// What a test report prints of a criterion's result record (one with a
// result, group 0 "1"). Most dialogs store the result itself in group 2,
// which the requirement list judged; the dialogs whose group 2 is no
// printable result, or whose list judged something else, say here what is
// printed and what the list judged, so that a report judging a result anew
// judges the same value the dialog did.
#include <string>
#include <vector>

// A further value of the record judged by a list of its own (the two-class
// dialog's class difference).
struct WeiteresErgebnis {
  std::string name;      // the printed name
  int pruefkriteriumId;  // whose requirements judge it
  std::string wert;
  // The group of each item of the evaluated text that holds its
  // judgement ("soll|ist|erfuellt").
  int bewertungsGruppe;
};

struct ErgebnisDruck {
  std::string wert;     // the printed result
  std::string istwert;  // what the requirement list judged
  std::string einheit;  // the printed unit; empty: the criterion's
  std::vector<WeiteresErgebnis> weitere;
};

ErgebnisDruck GetErgebnisDruck(int pruefkriteriumId, const std::string& ergebnis);
