#pragma once

class QCoreApplication;

namespace zarn {

// Puts Qt's own texts (the buttons and labels of the folder dialog and of message boxes) into
// Russian, as the rest of the window is, whatever language the system runs in. Returns false when
// Qt's Russian translation is not installed; the dialogs then keep Qt's English texts.
bool installRussianQtTexts(QCoreApplication &application);

} // namespace zarn
