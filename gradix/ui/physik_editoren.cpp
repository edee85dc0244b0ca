#include "gradix/ui/physik_editoren.h"

#include "gradix/ui/zellen_editoren.h"
#include "gradix/zellen_fragen.h"

bool EditNurErmitteln(ZellenAufruf& aufruf, QWidget*) {
  return FrageNurErmitteln(aufruf.zeile.kriteriumId, aufruf.wert);
}
