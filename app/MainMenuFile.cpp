// The main menu's data-file actions.

#include "app/MainMenu.h"

#include "app/MainOpenGL.h"
#include "app/modes/ErrorText.h"
#include "engine/NBodyData.h"

#include <exception>
#include <string>

namespace {

enum class Outcome { DONE, REFUSED, FAILED };

// The engine refuses a bad file with a thrown int, after logging the reason.
// Any other error of its (a loaded problem beyond its ceilings, no memory) is
// logged here. Either way the working state stays as it was, and neither ends
// the program.
template <typename Action>
Outcome attempt(const Logger& log, const char* method, const Action& action) {
  try {
    action();
    return Outcome::DONE;
  } catch (int) {
    return Outcome::REFUSED;
  } catch (const std::exception& error) {
    log.error(method, errorText(error));
    return Outcome::FAILED;
  }
}

} // namespace

void MainMenu::loadFile() {
  const std::string name = fileNameEdit->getLine();
  const Outcome outcome = attempt(log, "loadFile", [&] { data->fileLoadData(name); });
  // A drawing in progress must not go on appending to a sketch that a load
  // may have replaced.
  if (outcome != Outcome::REFUSED) owner->dataFileLoaded();
  statusLabel->setText(outcome == Outcome::DONE ? "file loaded"
                                                : "Can't load file, look to log.txt");
}

void MainMenu::saveFile() {
  const int flags = overwriteBox->checked ? NBodyData::kOverwrite : 0;
  const std::string name = fileNameEdit->getLine();
  const Outcome outcome = attempt(log, "saveFile", [&] { data->fileSaveData(name, flags); });
  statusLabel->setText(outcome == Outcome::DONE ? "file saved"
                                                : "Can't save file, look to log.txt");
}
