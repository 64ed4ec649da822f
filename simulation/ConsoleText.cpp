/*
 * Console texts in the main window's translation context; appendWarning escapes the text before
 * wrapping it in red, bold markup, so angle brackets show as typed.
 */
#include "ConsoleText.h"

#include <QTextEdit>

void ConsoleText::appendWarning(QTextEdit* console, const QString& text)
{
    console->append("<font color=\"red\"><b>" + text.toHtmlEscaped() + "</b></font>");
}

QString ConsoleText::gasSwitch(int from, int to)
{
    return tr("SWITCH Gas#%1 -> Gas#%2").arg(from).arg(to);
}

QString ConsoleText::formModeKept(bool ccr)
{
    return ccr ? tr("Dive mode unknown: the form's closed circuit mode is kept.")
               : tr("Dive mode unknown: the form's open circuit mode is kept.");
}
