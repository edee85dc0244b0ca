/*
 * Runs the start and end of a session with the register. OpenRegister checks the data folder,
 * takes the lock, and only then lets a missing register be restored and loads it into doc, since
 * both steps touch files the lock guards. A failure after the lock is taken goes through
 * ExitInstance, which gives it back. A damaged register is settled with the user before
 * OpenRegister returns true. The two free functions at the end only build texts.
 */
#include "addressbook/addressbook_app.h"

#include <array>
#include <chrono>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/schreibrecht.h"
#include "common/text_literal.h"
#include "platform/file_io.h"

CAddressbookApp::~CAddressbookApp() {
  // After a failed start ExitInstance has already run, so Unlock can be reached a second time, or
  // without a lock ever having been taken.
  ExitInstance();
}

std::string CAddressbookApp::LockPath() const {
  return dataPath + "/#lock/adressverwaltung.lck";
}

bool CAddressbookApp::OpenRegister() {
  // Without its data folder the lock's folder would be named as missing.
  if (!platform::DirectoryExists(dataPath)) {
    ShowMessage(DatenordnerFehlt(dataPath, installPath), MsgIcon::Error);
    return false;
  }
  lock.SetPath(LockPath());
  if (!TakeLock(lock, AddressbookLockTexts())) return false;
  // Where the register cannot be saved, the user learns it before typing.
  if (const std::string text = DatenordnerSchreibrechtText(dataPath, {"#daten"}); !text.empty())
    ShowMessage(text, MsgIcon::Warning);
  // This may write the register from its "~" copy, so it has to come after TakeLock and before the
  // document reads the file.
  if (!EnsureDatenFile(dataPath, "#auftraggeberadressen")) {
    ShowMessage(AdressenFehlenText(AuftraggeberadressenPfad(dataPath)) + AdresslisteHinweis(installPath, dataPath),
                MsgIcon::Error);
    ExitInstance();
    return false;
  }
  const RegisterStatus status = doc.OnNewDocument(dataPath);
  if (status != RegisterStatus::Gelesen) {
    ShowMessage(RegisterFehlerText(status, doc.GetPath()), MsgIcon::Error);
    ExitInstance();
    return false;
  }
  // A damaged register is told; when its copy holds more, the user chooses.
  // Either answer writes: unanswered (the program ends meanwhile), both
  // files stay as they are and nothing is kept aside.
  if (doc.KopieBleibt()) {
    const MsgAnswer answer = ShowMessage(RegisterSchadenText(doc), MsgIcon::Warning, MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes || answer == MsgAnswer::No) AnswerKopieFrage(answer == MsgAnswer::Yes);
  } else if (doc.GetSchaden() != RegisterSchaden::Keiner) {
    ShowMessage(RegisterSchadenText(doc), MsgIcon::Warning);
  }
  return true;
}

void CAddressbookApp::AnswerKopieFrage(bool kopieLaden) {
  // Taken before the document answers, because a successful answer sets both counts to the number
  // of records taken. With 40 records in the register and 55 in the copy, Yes gives 40 here, while
  // both counts read 55 afterwards.
  const int nichtGeladen = kopieLaden ? doc.GeleseneAnzahl() : doc.KopieAnzahl();
  const std::string aufbewahrt = doc.AnswerKopieFrage(kopieLaden);
  // An empty path means the document changed nothing, so the message can still read both old
  // counts from it.
  if (aufbewahrt.empty()) {
    ShowMessage(NichtAufbewahrtText(doc), MsgIcon::Error);
    return;
  }
  ShowMessage(AufbewahrtText(kopieLaden, nichtGeladen, aufbewahrt), MsgIcon::Information);
  // Written at once: the pair of files agrees again before anything is typed.
  SaveAdressenOrTell(doc);
}

void CAddressbookApp::ExitInstance() {
  lock.Unlock();
}

LockTexts AddressbookLockTexts() {
  return {"Die Adressverwaltung läuft bereits auf einem anderen Rechner!"_cp,
          "Die Adressverwaltung läuft bereits auf diesem Rechner in einer anderen Sitzung!"_cp, "die Adressverwaltung"};
}

std::string AddressbookDebugText(std::string_view buildDate, std::string_view buildTime) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // The cuts below need the 11 characters of "Mar  7 2023": month at 0, day at 4, year at 7. A
  // shorter text is passed on uncut, since substr throws when its start lies past the end.
  if (buildDate.size() < 11) return "VERSION:\t" + std::string(buildDate) + " " + std::string(buildTime) + "\r\n";
  const std::string_view month = buildDate.substr(0, 3);
  const std::string_view day = buildDate.substr(4, 2);  // " 7" or "17"
  const std::string_view year = buildDate.substr(7);
  // An unknown month name ends the search at 13; the date is then not ok and the weekday stays
  // empty.
  unsigned monthNumber = 1;
  while (monthNumber <= kMonths.size() && kMonths[monthNumber - 1] != month) ++monthNumber;
  const std::chrono::year_month_day date{std::chrono::year(TextToInt(year)), std::chrono::month(monthNumber),
                                         std::chrono::day(static_cast<unsigned>(TextToInt(day)))};
  // c_encoding counts from Sunday as 0, the order of kDays: 7 March 2023 gives 2, "Tue".
  const std::string weekday =
      date.ok() ? std::string(kDays[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()]) : "";
  // The day keeps its padding, so " 7" leaves two spaces after the month.
  return "VERSION:\t" + weekday + " " + std::string(month) + " " + std::string(day) + " " + std::string(buildTime) +
         " " + std::string(year) + "\r\n";
}
