#include "veri/workspace/labor_nr_aendern.h"

#include "common/messages.h"
#include "veri/workspace/labor_nr.h"

bool SaveLaborNrChange(CLaborNr& record, const std::function<void(CLaborNr&)>& change, std::string* fehler) {
  CLaborNr changed(record);
  change(changed);
  if (!changed.Save()) {
    if (fehler)
      *fehler = changed.SaveErrorText();
    else
      ShowMessage(changed.SaveErrorText(), MsgIcon::Error);
    return false;
  }
  record = changed;
  return true;
}
