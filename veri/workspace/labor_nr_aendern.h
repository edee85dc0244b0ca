#pragma once
// The one way a dialog changes a lab number and saves it: the change is made
// on a copy, the copy is saved, and only a saved copy replaces the record. A
// failed save leaves the record as it was and is told in German: to the user
// (ShowMessage), or to the caller when it asks for the message in `fehler`.
#include <functional>
#include <string>

class CLaborNr;

bool SaveLaborNrChange(CLaborNr& record, const std::function<void(CLaborNr&)>& change, std::string* fehler = nullptr);
