/*
 * Drives the planner's settings dialog through a scripted main window and checks its layout, which
 * stored options it shows, what OK, Cancel and reset write to the settings file and to the static
 * Settings values, how it lists devices from a temporary port folder, and how a language choice
 * retranslates the dialog, the main window and the windows beside it at once. Each test starts
 * from init, which empties the stored options, resets the shared eeprom image, points Settings at
 * a fresh device folder and reloads before building a new ScriptedWindow; cleanup undoes this in
 * reverse, so the next test starts in English. runDialog is the usual way into the dialog: it
 * installs a hook on the window that shows the dialog, lets a test lambda play the user, then
 * presses a button and returns the result. stored re-reads the file through a separate QSettings,
 * so checks see what reached the disk.
 */
#include "PlannerApplication.h"
#include "PlotInterface.h"
#include "Settings.h"
#include "VARN_eeprom.h"
#include "columncheck.h"
#include "scriptedwindow.h"
#include "temporarydefaults.h"

#include <QAbstractItemView>
#include <QTextBrowser>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot_marker.h>

#include <sys/stat.h>
#include <unistd.h>

// The settings dialog opened through the main window's settings action, as a user meets it: the
// options read from and written to a temporary defaults file, the port list over a folder of
// test devices, and the language switched with the test translations beside this program.
class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Each slot ending in _data feeds rows to the slot of the same name without the suffix, as
    // QtTest's data-driven tests do; QFETCH reads the columns back by name.
    void form_data();
    void form();
    void languageList();
    void storedOptionsShownAndKeptByOk_data();
    void storedOptionsShownAndKeptByOk();
    void pickingTheShownLanguageChoosesIt();
    void okStoresTheChoices();
    void cancelRestoresStoredOptions();
    void resetEmptiesTheFileAndShowsDefaults();
    void portScan_data();
    void portScan();
    void eachOpeningBuildsAFreshDialog();
    void chosenLanguageTakesEffectAtOnce();
    void cancelBringsTheStoredLanguageBack();
    void windowsBesideTheMainWindowFollowAtOnce();
    void qtOwnTranslations_data();
    void qtOwnTranslations();
    void columnFollowsWiderTranslations();
    void nothingCut_data();
    void nothingCut();

private:
    // Shared by the whole run: initTestCase fails everything if it is not valid, and init and
    // cleanup only clear its contents between tests.
    TemporaryDefaults dir;
    // Fresh for each test: created in init and deleted in cleanup, so device entries from one test
    // never reach the next; its path is handed to Settings::setPortFolder as the folder the port
    // scan reads.
    QTemporaryDir* devices = nullptr;
    // Rebuilt for each test in init and deleted in cleanup; runDialog replaces its settingsDialog
    // hook and reads settingsRuns to prove the action reached the hook exactly once.
    ScriptedWindow* window = nullptr;

    // Opens the dialog through the settings action; `act` plays the user on the shown dialog,
    // which is then left with the button `leave`.
    void runDialog(const std::function<void(Settings*)>& act, QDialogButtonBox::StandardButton leave);
    // Creates a device entry in the test folder: "fifo", "read-only fifo", "file" or "folder".
    void addDevice(const QString& name, const QString& kind);
    // The stored options as a fresh reader of the file sees them.
    QVariant stored(const QString& key) const;
};

namespace {

// The exact rich text the no-port label must show when the scan finds no adapter; portScan
// compares it whole, so any change to the dialog's wording has to be mirrored here.
const QString warningText =
    "<font color='red'>Warning</font>: no port - Did you installed the "
    "<a href='http://www.ftdichip.com/Drivers/VCP.htm'>FTDI VCP</a> driver ?";

// Chooses a language as the user does, by keys on the list: each step is the user's choice.
void chooseLanguage(Settings* dialog, int index)
{
    // Moves one step per key press instead of setting the index, so each move is a key-driven
    // change as a user makes it; from English at index 1 to Italiano at index 4 takes three Down
    // presses. Callers pass only positions inside the list.
    while (dialog->languageMenu->currentIndex() > index)
        QTest::keyClick(dialog->languageMenu, Qt::Key_Up);
    while (dialog->languageMenu->currentIndex() < index)
        QTest::keyClick(dialog->languageMenu, Qt::Key_Down);
}

// What Qt's own file of the system says for the Cancel button, read here without the program.
QString systemCancelText(const QString& code)
{
    // Loads Qt's own qt_<code> catalogue from the install's translation folder; when it is
    // missing, the empty string returned makes qtOwnTranslations skip that row instead of failing
    // it.
    QTranslator translator;
    if (!translator.load("qt_" + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return QString();
    // Looks up Cancel under the same context that qtOwnTranslations checks again after closing the
    // dialog.
    return translator.translate("QPlatformTheme", "Cancel");
}

// Lists a combo box's entries in their shown order, so tests compare whole lists, order included.
QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

void TestSettingsDialog::initTestCase()
{
    // Every test writes through the temporary defaults, so nothing can run if they could not be
    // set up.
    QVERIFY(dir.isValid());
    // The test translations are compiled beside this program.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/varn_planner_DE.qm"));
}

void TestSettingsDialog::init()
{
    // Empties the stored options first, so Settings::reload sees only what the test itself writes
    // and falls back to the locale.
    settings->clear();
    // Resets the shared eeprom image to a default-constructed one;
    // resetEmptiesTheFileAndShowsDefaults compares it byte for byte with a fresh default.
    eeprom = VARN_eeprom();
    devices = new QTemporaryDir;
    QVERIFY(devices->isValid());
    // Set before the reload and before the window is built, so every port scan reads this test's
    // empty folder.
    Settings::setPortFolder(devices->path());
    // Applies the emptied file to the static Settings values before the window exists.
    Settings::reload(nullptr);
    window = new ScriptedWindow;
}

void TestSettingsDialog::cleanup()
{
    // The window goes first, in the reverse of init's order.
    delete window;
    window = nullptr;
    delete devices;
    devices = nullptr;
    // The next test starts in English.
    settings->clear();
    Settings::reload(nullptr);
    // Delivers whatever the reload posted now, so none of it arrives during the next test.
    QCoreApplication::processEvents();
}

void TestSettingsDialog::runDialog(const std::function<void(Settings*)>& act, QDialogButtonBox::StandardButton leave)
{
    // act is captured by reference, which holds because the hook runs inside trigger below, before
    // runDialog returns; the hook stays installed until the next runDialog or a test replaces it.
    window->settingsDialog = [&](Settings* dialog) {
        dialog->show();
        // A failed check inside act returns only from act, so the hook still presses leave and the
        // dialog still closes; callers test QTest::currentTestFailed afterwards where later checks
        // would only add misleading failures.
        act(dialog);
        QTest::mouseClick(dialog->buttonBox->button(leave), Qt::LeftButton);
        return dialog->result();
    };
    // Counting runs proves that the action, and not something else, opened the dialog exactly
    // once.
    const int runs = window->settingsRuns;
    window->actionSettings->trigger();
    QCOMPARE(window->settingsRuns, runs + 1);
}

void TestSettingsDialog::addDevice(const QString& name, const QString& kind)
{
    // Encodes the name as the file system expects for the POSIX calls below.
    const QByteArray path = QFile::encodeName(devices->filePath(name));
    // 0666 makes a writable fifo and 0444 a read-only one, both before the process umask is
    // applied; portScan's rows treat fifos as devices and plain files or folders as entries that
    // are not.
    if (kind == "fifo")
        QCOMPARE(mkfifo(path.constData(), 0666), 0);
    else if (kind == "read-only fifo")
        QCOMPARE(mkfifo(path.constData(), 0444), 0);
    else if (kind == "file")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        QFAIL(qPrintable("unknown kind " + kind));
}

QVariant TestSettingsDialog::stored(const QString& key) const
{
    // Flushes the shared settings object, then opens a separate reader on the same file so the
    // value comes from disk; an absent key gives an invalid QVariant, which tests use to prove
    // that nothing was written.
    settings->sync();
    return QSettings(settings->fileName(), QSettings::IniFormat).value(key);
}

void TestSettingsDialog::form_data()
{
    // name is the child widget's objectName, row and column its grid cell, columns its column
    // span; every widget must span exactly one grid row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columns");

    QTest::newRow("label") << "label" << 0 << 0 << 1;
    QTest::newRow("languageMenu") << "languageMenu" << 0 << 1 << 1;
    QTest::newRow("label_2") << "label_2" << 1 << 0 << 1;
    QTest::newRow("portMenu") << "portMenu" << 1 << 1 << 1;
    // The warning, the separator lines and both check boxes span all three grid columns.
    QTest::newRow("noPortLabel") << "noPortLabel" << 2 << 0 << 3;
    QTest::newRow("line_4") << "line_4" << 3 << 0 << 3;
    QTest::newRow("autoSetDateTimeCB") << "autoSetDateTimeCB" << 5 << 0 << 3;
    QTest::newRow("verboseSimulationCB") << "verboseSimulationCB" << 6 << 0 << 3;
    QTest::newRow("line_3") << "line_3" << 7 << 0 << 3;
}

void TestSettingsDialog::form()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columns);

    // Built directly rather than through runDialog, so the form is checked without the settings
    // action.
    Settings dialog(window);
    QCOMPARE(dialog.objectName(), QString("Settings"));
    QCOMPARE(dialog.windowTitle(), QString("VARN Planner settings"));
    QCOMPARE(dialog.parentWidget(), window);
    auto* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    int r, c, rows, cols;
    // Reads the widget's cell and spans from the grid; the expected list fixes the row span to 1.
    dialog.gridLayout->getItemPosition(dialog.gridLayout->indexOf(widget), &r, &c, &rows, &cols);
    QCOMPARE(QList<int>({r, c, rows, cols}), QList<int>({row, column, 1, columns}));
    // The buttons share the last row, reset first.
    QCOMPARE(dialog.horizontalLayout->indexOf(dialog.resetSettingsPB), 0);
    QCOMPARE(dialog.horizontalLayout->indexOf(dialog.buttonBox), 1);
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The doubled ampersand makes the check box show one literal & instead of a shortcut
    // underline.
    QCOMPARE(dialog.autoSetDateTimeCB->text(), QString("Auto setup of date && time"));
    QCOMPARE(dialog.autoSetDateTimeCB->toolTip(),
             QString("If checked, any configuration upload will also setup date and time."));
    // The warning's link can open outside the program only if the label follows external links and
    // reads its text as rich text.
    QVERIFY(dialog.noPortLabel->openExternalLinks());
    QCOMPARE(dialog.noPortLabel->textFormat(), Qt::RichText);
}

void TestSettingsDialog::languageList()
{
    Settings dialog(window);
    // The two lists are aligned by index: entry i must show the image named flags[i].
    const QStringList texts = {"Deutsch", "English", "Español", "Français", "Italiano"};
    const QStringList flags = {"german", "english", "spanish", "french", "italian"};
    QCOMPARE(items(dialog.languageMenu), texts);
    for (int i = 0; i < texts.size(); ++i) {
        const QImage flag(":/icons/Icons/" + flags.at(i) + ".png");
        QVERIFY2(!flag.isNull(), qPrintable(flags.at(i)));
        // Renders the icon at the flag's own size and compares pixels in one format, so the check
        // fails if an entry shows another image.
        QCOMPARE(dialog.languageMenu->itemIcon(i).pixmap(flag.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 flag.convertToFormat(QImage::Format_ARGB32));
    }

    // Each entry's code, as its choice stores it.
    const QStringList codes = {"DE", "EN", "ES", "FR", "IT"};
    // Each pass opens a new dialog on the previous pass's stored choice: pass 0 starts on English
    // and presses Up once to reach Deutsch, and pass 4 starts on Français and presses Down once to
    // reach Italiano.
    for (int i = 0; i < codes.size(); ++i) {
        runDialog([&](Settings* d) { chooseLanguage(d, i); }, QDialogButtonBox::Ok);
        // OK must write the code both to the file and to the static Settings::language.
        QCOMPARE(stored("Interface/lang").toString(), codes.at(i));
        QCOMPARE(Settings::language, codes.at(i));
    }
}

void TestSettingsDialog::storedOptionsShownAndKeptByOk_data()
{
    // keys are key=value pairs written before the dialog opens and fifos the devices present; the
    // other columns are what the dialog must show and what OK must keep.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("fifos");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("languageText");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<bool>("clock");

    // This program runs in the locale en_US.
    QTest::newRow("nothing stored") << QStringList() << QStringList() << "US" << "English" << QStringList() << ""
                                    << false << true;
    // The expected ports are sorted: tty.usbserial-A1 comes before ttyUSB0 because '.' precedes
    // 'U'.
    QTest::newRow("everything stored")
        << QStringList({"Interface/lang=FR", "VARN/port=tty.usbserial-A1", "Dive/verbose=true",
                        "VARN/autoSetDateTime=false"})
        << QStringList({"ttyUSB0", "tty.usbserial-A1"}) << "FR" << "Français"
        << QStringList({"tty.usbserial-A1", "ttyUSB0"}) << "tty.usbserial-A1" << true << false;
    // PT is not in the list: the list shows English, yet OK writes PT back unchanged.
    QTest::newRow("language outside the list") << QStringList({"Interface/lang=PT", "Dive/verbose=false"})
                                               << QStringList() << "PT" << "English" << QStringList() << ""
                                               << false << true;
    // A stored port that is not plugged in is still listed and selected, sorted among the scanned
    // ones by character: ttyUSB10 before ttyUSB7 because '1' precedes '7'.
    QTest::newRow("port unplugged") << QStringList({"Interface/lang=DE", "VARN/port=ttyUSB7"})
                                    << QStringList({"ttyUSB0", "ttyUSB10"}) << "DE" << "Deutsch"
                                    << QStringList({"ttyUSB0", "ttyUSB10", "ttyUSB7"}) << "ttyUSB7" << false << true;
    // An empty stored port selects nothing: currentText is empty and indexOf of the empty string
    // is -1, matching currentIndex -1.
    QTest::newRow("no port chosen") << QStringList({"Interface/lang=IT", "VARN/port="})
                                    << QStringList({"ttyACM1", "ttyACM0"}) << "IT" << "Italiano"
                                    << QStringList({"ttyACM0", "ttyACM1"}) << "" << false << true;
}

void TestSettingsDialog::storedOptionsShownAndKeptByOk()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, fifos);
    QFETCH(QString, language);
    QFETCH(QString, languageText);
    QFETCH(QStringList, ports);
    QFETCH(QString, port);
    QFETCH(bool, verbose);
    QFETCH(bool, clock);

    // section splits at the first '=' and keeps everything after it, so "VARN/port=" stores an
    // empty string.
    for (const QString& key : keys)
        settings->setValue(key.section('=', 0, 0), key.section('=', 1));
    for (const QString& fifo : fifos)
        addDevice(fifo, "fifo");

    runDialog(
        [&](Settings* d) {
            // Filling the dialog chose no language.
            QCOMPARE(Settings::language, language);
            QCOMPARE(d->languageMenu->currentText(), languageText);
            QCOMPARE(items(d->portMenu), ports);
            QCOMPARE(d->portMenu->currentText(), port);
            QCOMPARE(d->portMenu->currentIndex(), ports.indexOf(port));
            QCOMPARE(d->verboseSimulationCB->isChecked(), verbose);
            QCOMPARE(d->autoSetDateTimeCB->isChecked(), clock);
        },
        QDialogButtonBox::Ok);
    // Stops here after a failure inside the dialog, so the file checks do not pile up misleading
    // failures.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(stored("Interface/lang").toString(), language);
    QCOMPARE(stored("VARN/port").toString(), port);
    // The file is read back as text, so the booleans are compared as the strings true and false.
    QCOMPARE(stored("Dive/verbose").toString(), QString(verbose ? "true" : "false"));
    QCOMPARE(stored("VARN/autoSetDateTime").toString(), QString(clock ? "true" : "false"));
    QCOMPARE(Settings::language, language);
    QCOMPARE(Settings::port, port);
    QCOMPARE(Settings::verboseSim, verbose);
    QCOMPARE(Settings::autoSetDateTime, clock);
}

// Picking the entry the list already shows is a choice too: the locale's US becomes EN.
void TestSettingsDialog::pickingTheShownLanguageChoosesIt()
{
    runDialog(
        [&](Settings* d) {
            QCOMPARE(d->languageMenu->currentText(), QString("English"));
            // Opening the popup and pressing Return reselects the current row, which changes no
            // index; this must still count as a choice and turn the locale's US into EN.
            d->languageMenu->showPopup();
            QAbstractItemView* list = d->languageMenu->view();
            // The popup opens and closes through the event loop, hence the waiting checks.
            QTRY_VERIFY(list->isVisible());
            // Row 1 is English, the entry shown for the locale.
            QCOMPARE(list->currentIndex().row(), 1);
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_VERIFY(!list->isVisible());
            QCOMPARE(Settings::language, QString("EN"));
        },
        QDialogButtonBox::Ok);
    QCOMPARE(stored("Interface/lang").toString(), QString("EN"));
}

void TestSettingsDialog::okStoresTheChoices()
{
    addDevice("ttyUSB0", "fifo");
    addDevice("ttyACM1", "fifo");
    runDialog(
        [&](Settings* d) {
            // With devices present but no stored port, nothing is preselected.
            QCOMPARE(d->portMenu->currentIndex(), -1);
            // Focus makes the key presses reach the port list: the first Down from -1 lands on
            // ttyACM1, the second on ttyUSB0 in sorted order.
            d->portMenu->setFocus();
            QTest::keyClick(d->portMenu, Qt::Key_Down);
            QTest::keyClick(d->portMenu, Qt::Key_Down);
            QCOMPARE(d->portMenu->currentText(), QString("ttyUSB0"));
            // Each click flips its box, verbose from off to on and the clock option from on to
            // off.
            QTest::mouseClick(d->verboseSimulationCB, Qt::LeftButton);
            QTest::mouseClick(d->autoSetDateTimeCB, Qt::LeftButton);
            chooseLanguage(d, 2);
            // Nothing is stored before OK.
            QVERIFY(!stored("Interface/lang").isValid());
            // The static value is not changed before OK either, unlike the language, which applies
            // as soon as it is chosen.
            QVERIFY(!Settings::verboseSim);
        },
        QDialogButtonBox::Ok);

    QCOMPARE(stored("Interface/lang").toString(), QString("ES"));
    QCOMPARE(stored("VARN/port").toString(), QString("ttyUSB0"));
    QCOMPARE(stored("Dive/verbose").toString(), QString("true"));
    QCOMPARE(stored("VARN/autoSetDateTime").toString(), QString("false"));
    QCOMPARE(Settings::language, QString("ES"));
    QCOMPARE(Settings::port, QString("ttyUSB0"));
    QVERIFY(Settings::verboseSim);
    QVERIFY(!Settings::autoSetDateTime);
}

void TestSettingsDialog::cancelRestoresStoredOptions()
{
    settings->setValue("Interface/lang", "IT");
    settings->setValue("VARN/port", "ttyACM1");
    settings->setValue("Dive/verbose", false);
    settings->setValue("VARN/autoSetDateTime", true);
    addDevice("ttyACM1", "fifo");
    addDevice("ttyUSB0", "fifo");
    // Brings the static values in line with what was just written before the dialog opens.
    Settings::reload(nullptr);

    runDialog(
        [&](Settings* d) {
            // Sets the index directly instead of by keys; Cancel must undo it all the same.
            d->portMenu->setCurrentIndex(items(d->portMenu).indexOf("ttyUSB0"));
            QTest::mouseClick(d->verboseSimulationCB, Qt::LeftButton);
            QTest::mouseClick(d->autoSetDateTimeCB, Qt::LeftButton);
            chooseLanguage(d, 0);
            // The language applies while the dialog is open, so Cancel has something to undo.
            QCOMPARE(Settings::language, QString("DE"));
        },
        QDialogButtonBox::Cancel);

    // Cancel restores every static value and leaves the file as it was.
    QCOMPARE(Settings::language, QString("IT"));
    QCOMPARE(Settings::port, QString("ttyACM1"));
    QVERIFY(!Settings::verboseSim);
    QVERIFY(Settings::autoSetDateTime);
    QCOMPARE(stored("Interface/lang").toString(), QString("IT"));
    QCOMPARE(stored("VARN/port").toString(), QString("ttyACM1"));
    QCOMPARE(stored("Dive/verbose").toString(), QString("false"));

    // The next opening shows the stored options again.
    runDialog(
        [&](Settings* d) {
            QCOMPARE(d->languageMenu->currentText(), QString("Italiano"));
            QCOMPARE(d->portMenu->currentText(), QString("ttyACM1"));
            QVERIFY(!d->verboseSimulationCB->isChecked());
            QVERIFY(d->autoSetDateTimeCB->isChecked());
        },
        QDialogButtonBox::Cancel);

    // Escape is a Cancel too.
    window->settingsDialog = [](Settings* d) {
        d->show();
        chooseLanguage(d, 0);
        // Escape on the dialog rejects it, just as the Cancel button does.
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    };
    // Calls the slot directly instead of triggering the action, so no run count is checked here.
    window->settingsSlot();
    QCOMPARE(Settings::language, QString("IT"));
}

void TestSettingsDialog::resetEmptiesTheFileAndShowsDefaults()
{
    // Fills the file with options from many groups, not only the dialog's four, so the reset can
    // be shown to clear them all.
    settings->setValue("Interface/lang", "DE");
    settings->setValue("VARN/port", "ttyUSB0");
    settings->setValue("Dive/verbose", true);
    settings->setValue("VARN/autoSetDateTime", false);
    settings->setValue("Dive/bottom_time", 33);
    settings->setValue("Dive/bottom_depth", 51);
    settings->setValue("Replay/breakOnSwitch", true);
    settings->setValue("Planner/savePath", "/tmp/.");
    settings->setValue("Updates/firmware/version", "2.60");
    settings->setValue("Deco/model", 4);
    settings->setValue("Gas1/current/O2", 50);
    settings->setValue("Gas1/depth", 21);
    settings->setValue("Gas0/first", "yes");
    settings->setValue("Gas1/active", "yes");
    // Applies them to the window first, so it is known to show non-default values before the
    // reset, as the checks below confirm.
    window->load(settings);
    Settings::reload(nullptr);
    QVERIFY(window->gradientFactor->isChecked());
    QVERIFY(window->gas_2->isChecked());
    QCOMPARE(window->dive_time->value(), 33);
    // Waits, because the translated texts arrive through the event loop; the test translations
    // prefix each text with [DE].
    QTRY_COMPARE(window->decoGB->title(), QString("[DE] Decompression Model:"));

    window->show();
    // Equal minimum and maximum pin the window to 1500 by 980, so the reset can be seen to lift
    // those limits.
    window->setMinimumSize(1500, 980);
    window->setMaximumSize(1500, 980);
    QTRY_COMPARE(window->size(), QSize(1500, 980));

    QStringList afterReset;
    runDialog(
        [&](Settings* d) {
            // The file is read while the dialog is still open, to show that the reset itself
            // empties it, before any button is pressed.
            QTest::mouseClick(d->resetSettingsPB, Qt::LeftButton);
            afterReset = QSettings(settings->fileName(), QSettings::IniFormat).allKeys();

            // The dialog shows the defaults; the language follows the locale.
            QVERIFY(!d->verboseSimulationCB->isChecked());
            QVERIFY(d->autoSetDateTimeCB->isChecked());
            QCOMPARE(d->portMenu->count(), 0);
            // After the reset the language is the locale's US again.
            QCOMPARE(Settings::language, QString("US"));
            QCOMPARE(Settings::port, QString());
            QVERIFY(!Settings::verboseSim);
            QVERIFY(Settings::autoSetDateTime);
            // A language outside the list leaves the list's choice alone.
            QCOMPARE(d->languageMenu->currentText(), QString("Deutsch"));
            // The reset leaves the dialog open.
            QVERIFY(d->isVisible());
        },
        QDialogButtonBox::Cancel);
    if (QTest::currentTestFailed())
        return;

    // What the user had stored is gone, on disk as well.
    for (const char* key : {"Interface/lang", "VARN/port", "Dive/verbose", "VARN/autoSetDateTime",
                            "Dive/bottom_time", "Dive/bottom_depth", "Replay/breakOnSwitch", "Planner/savePath",
                            "Updates/firmware/version", "Deco/model", "Gas1/current/O2"})
        QVERIFY2(!afterReset.contains(key), key);
    // Cancel after a reset keeps the file empty of options.
    QVERIFY(!stored("Interface/lang").isValid());
    QVERIFY(!stored("Dive/verbose").isValid());

    // The window shows the defaults, as on a first start, so the save at exit keeps the reset.
    QCOMPARE(window->dive_time->value(), 20);
    QCOMPARE(window->dive_depth->value(), 45);
    QVERIFY(!window->replayBreakOnSwitchCB->isChecked());
    QVERIFY(!window->gradientFactor->isChecked());
    QVERIFY(!window->gas_2->isChecked());
    // Writes the window's form into the shared eeprom image; apart from the first two bytes,
    // dropped by mid(2), all 768 bytes must equal a default-constructed image.
    window->formToConfiguration();
    const VARN_eeprom defaults;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(eeprom.bytes()), 768).mid(2),
             QByteArray(reinterpret_cast<const char*>(defaults.bytes()), 768).mid(2));

    // The window's limits are lifted and it takes its natural size; its texts are English again.
    QCOMPARE(window->maximumSize(), QSize(32767, 32767));
    QVERIFY(window->width() < 1500);
    QVERIFY(window->height() < 980);
    QTRY_COMPARE(window->decoGB->title(), QString("Decompression Model:"));

    // OK after a reset writes the four options again.
    runDialog([](Settings* d) { QTest::mouseClick(d->resetSettingsPB, Qt::LeftButton); }, QDialogButtonBox::Ok);
    QCOMPARE(stored("Interface/lang").toString(), QString("US"));
    QCOMPARE(stored("VARN/port").toString(), QString());
    QCOMPARE(stored("Dive/verbose").toString(), QString("false"));
    QCOMPARE(stored("VARN/autoSetDateTime").toString(), QString("true"));
}

void TestSettingsDialog::portScan_data()
{
    // entries are "kind name" strings, the kind being every word but the last; storedPort is
    // written before the dialog opens, ports is the expected sorted list, current the selection,
    // and warning whether the no-port text shows.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("warning");

    const QStringList mixed = {
        "fifo tty.usbserial-A1", "fifo cu.usbserial-A1B2", "fifo ttyUSB0", "fifo ttyACM1",
        // Other devices, names that only look alike, and entries that are no device.
        "fifo ttyS0", "fifo usbserial-A1B2", "fifo xttyUSB0", "fifo TTY.USBSERIAL-Z", "fifo console",
        "file tty.usbserial-file", "file ttyUSB1", "folder ttyACM5", "folder cu.usbserial-dir",
        // Not writable: the scan skips it (root writes everything, so only for other users).
        "read-only fifo ttyUSB4"};
    // Only the adapter names are kept, sorted by character: "cu." names come before "tty" ones,
    // and "tty." before "ttyA" because '.' precedes letters.
    QTest::newRow("adapters among other entries")
        << mixed << "" << QStringList({"cu.usbserial-A1B2", "tty.usbserial-A1", "ttyACM1", "ttyUSB0"}) << "" << false;
    QTest::newRow("stored port present") << mixed << "ttyACM1"
                                         << QStringList({"cu.usbserial-A1B2", "tty.usbserial-A1", "ttyACM1", "ttyUSB0"})
                                         << "ttyACM1" << false;
    // ttyACM0 is not on disk but is stored, so it is added and sorted in before ttyACM1.
    QTest::newRow("stored port absent, sorted in")
        << QStringList({"fifo ttyUSB0", "fifo ttyACM1"}) << "ttyACM0" << QStringList({"ttyACM0", "ttyACM1", "ttyUSB0"})
        << "ttyACM0" << false;
    // Sorting is case-sensitive by character code: 'B' precedes 'b', so both are listed, and
    // ttyUSB10 precedes ttyUSB2 because '1' precedes '2'.
    QTest::newRow("character order") << QStringList({"fifo ttyUSB2", "fifo ttyUSB10", "fifo cu.usbserial-b"})
                                     << "cu.usbserial-B" << QStringList({"cu.usbserial-B", "cu.usbserial-b", "ttyUSB10", "ttyUSB2"})
                                     << "cu.usbserial-B" << false;
    // ttyS0 is a fifo whose name is not an adapter's and ttyUSB0 is a plain file, so the list is
    // empty and the warning shows.
    QTest::newRow("no adapter") << QStringList({"fifo ttyS0", "file ttyUSB0"}) << "" << QStringList() << "" << true;
    // A stored port keeps the list from being empty, yet the warning still shows, since the scan
    // found no adapter.
    QTest::newRow("no adapter, stored port kept")
        << QStringList({"fifo ttyS0"}) << "tty.usbserial-OLD" << QStringList({"tty.usbserial-OLD"})
        << "tty.usbserial-OLD" << true;
    QTest::newRow("empty folder") << QStringList() << "" << QStringList() << "" << true;
}

void TestSettingsDialog::portScan()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, storedPort);
    QFETCH(QStringList, ports);
    QFETCH(QString, current);
    QFETCH(bool, warning);

    for (const QString& entry : entries) {
        // Takes every word but the last, so "read-only fifo ttyUSB4" gives the kind "read-only
        // fifo" and the name ttyUSB4.
        const QString kind = entry.section(' ', 0, -2);
        // Root can write any file, so the read-only entry would be listed; it is left out when
        // running as root.
        if (kind == "read-only fifo" && geteuid() == 0)
            continue;
        addDevice(entry.section(' ', -1), kind);
    }
    // Written even when empty, so the empty row stores an empty string rather than nothing.
    settings->setValue("VARN/port", storedPort);
    Settings::reload(nullptr);

    runDialog(
        [&](Settings* d) {
            QCOMPARE(items(d->portMenu), ports);
            QCOMPARE(d->portMenu->currentText(), current);
            QCOMPARE(d->noPortLabel->text(), warning ? warningText : QString());
        },
        QDialogButtonBox::Ok);
    // OK stores whatever is selected, the empty string when nothing is.
    QCOMPARE(stored("VARN/port").toString(), current);
    QCOMPARE(Settings::port, current);
}

void TestSettingsDialog::eachOpeningBuildsAFreshDialog()
{
    // A QPointer turns null once its dialog is deleted, which shows when each dialog was
    // destroyed.
    QList<QPointer<Settings>> seen;
    QList<QWidget*> parents;
    bool firstGoneBeforeSecond = false;
    window->settingsDialog = [&](Settings* d) {
        seen << d;
        parents << d->parentWidget();
        // Set on every call; after the second call it tells whether the first dialog was already
        // gone when the second one was shown.
        firstGoneBeforeSecond = seen.first().isNull();
        d->reject();
        return d->result();
    };
    // The settings button and the settings action must both open the dialog.
    window->settingsButton->click();
    window->actionSettings->trigger();
    QCOMPARE(seen.size(), 2);
    QVERIFY(firstGoneBeforeSecond);
    // The second dialog is deleted too by the time the action returns.
    QVERIFY(!seen.at(1));
    QCOMPARE(parents, QList<QWidget*>({window, window}));
}

void TestSettingsDialog::chosenLanguageTakesEffectAtOnce()
{
    window->show();
    // A gas with a shown MOD line shows that computed texts are retranslated as well, not only
    // fixed labels.
    window->gas_2->setChecked(true);
    window->O2_2->setValue(50);
    window->depth_2->setValue(21);
    QCOMPARE(window->mod_2->text(), QString("MOD:22m, EAD:10m, END:21m"));
    QCOMPARE(window->menuFile->title(), QString("&File"));

    runDialog(
        [&](Settings* d) {
            chooseLanguage(d, 0);
            // The window follows while the dialog is still open.
            QTRY_COMPARE(window->menuFile->title(), QString("[DE] &File"));
            QCOMPARE(window->decoGB->title(), QString("[DE] Decompression Model:"));
            QCOMPARE(window->actionLoad->text(), QString("[DE] &Load..."));
            QCOMPARE(window->mod_2->text(), QString("[DE] Maximum operating depth 22m, EAD:10m, END:21m"));
            // The open dialog follows too.
            QCOMPARE(d->label->text(), QString("[DE] Language:"));
            QCOMPARE(d->resetSettingsPB->text(), QString("[DE] Reset all settings"));
            QVERIFY(d->noPortLabel->text().startsWith("<font color='red'>[DE] Warning</font>"));
        },
        QDialogButtonBox::Ok);
    QCOMPARE(stored("Interface/lang").toString(), QString("DE"));

    // The Console's next lines are in the new language.
    window->dive_time->setValue(2);
    window->dive_depth->setValue(12);
    window->simulateSlot();
    // Exactly one match shows the line was written once, and in the new language.
    QCOMPARE(window->textEdit->toPlainText().count("[DE] *  last stop (CF29) = "), 1);

    // A new dialog is built in the new language.
    runDialog(
        [&](Settings* d) {
            QCOMPARE(d->windowTitle(), QString("[DE] VARN Planner settings"));
            QCOMPARE(d->label->text(), QString("[DE] Language:"));
            QCOMPARE(d->label_2->text(), QString("[DE] Communication port:"));
            QCOMPARE(d->verboseSimulationCB->text(), QString("[DE] Verbose simulations"));
            QCOMPARE(d->resetSettingsPB->text(), QString("[DE] Reset all settings"));
            QCOMPARE(d->autoSetDateTimeCB->text(), QString("[DE] Auto setup of date && time"));
            QCOMPARE(d->autoSetDateTimeCB->toolTip(),
                     QString("[DE] If checked, any configuration upload will also setup date and time."));
            QVERIFY(d->noPortLabel->text().startsWith("<font color='red'>[DE] Warning</font>: [DE] no port - "
                                                      "[DE] Did you installed the <a href="));
            // The new dialog opens on the stored language.
            QCOMPARE(d->languageMenu->currentText(), QString("Deutsch"));
        },
        QDialogButtonBox::Cancel);
    // Cancel on the second dialog keeps German, because German is now stored.
    QCOMPARE(window->menuFile->title(), QString("[DE] &File"));
}

void TestSettingsDialog::cancelBringsTheStoredLanguageBack()
{
    window->show();
    runDialog(
        [&](Settings* d) {
            chooseLanguage(d, 0);
            QTRY_COMPARE(window->menuFile->title(), QString("[DE] &File"));
        },
        QDialogButtonBox::Cancel);
    // Cancel restores the language in force before the dialog: the locale's US, since nothing is
    // stored, and nothing is written.
    QCOMPARE(Settings::language, QString("US"));
    QTRY_COMPARE(window->menuFile->title(), QString("&File"));
    QCOMPARE(window->decoGB->title(), QString("Decompression Model:"));
    QVERIFY(!stored("Interface/lang").isValid());

    // Output produced after Cancel carries no German text.
    window->simulateSlot();
    QVERIFY(window->textEdit->toPlainText().contains("\n*  last stop (CF29) = "));
    QVERIFY(!window->textEdit->toPlainText().contains("[DE]"));

    // With a stored language, Cancel brings that one back, not English.
    settings->setValue("Interface/lang", "DE");
    // Reloading with DE stored switches the window to German before the dialog opens.
    Settings::reload(nullptr);
    QTRY_COMPARE(window->menuFile->title(), QString("[DE] &File"));
    runDialog(
        [&](Settings* d) {
            // Index 1 is English, which differs from the stored DE.
            chooseLanguage(d, 1);
            QTRY_COMPARE(window->menuFile->title(), QString("&File"));
        },
        QDialogButtonBox::Cancel);
    QTRY_COMPARE(window->menuFile->title(), QString("[DE] &File"));
}

// The two plot windows and help, open beside the main window, take the new language while the
// dialog is still open, and the old one back on Cancel: titles, buttons and plot axes.
void TestSettingsDialog::windowsBesideTheMainWindowFollowAtOnce()
{
    window->show();
    window->ppO2Graph->setChecked(true);
    window->dive_time->setValue(2);
    window->dive_depth->setValue(12);
    window->simulateSlot();
    window->addRuntimeSlot();
    window->pressureDiagramSlot();
    window->helpSlot();
    // The two plot windows are reached through PlotInterface's static pointers, which the slots
    // above must have set, as the next check demands.
    PlotInterface* traces = PlotInterface::plot;
    PlotInterface* tissues = PlotInterface::cptPlot;
    QVERIFY(traces && tissues && window->helpBrowser);

    // What each window shows, the title of the plot up to its subtitle.
    const auto shown = [&] {
        QStringList texts;
        for (PlotInterface* plot : {traces, tissues}) {
            QwtPlot* p = plot->qwtPlot;
            texts << plot->windowTitle() << plot->saveImage->text() << p->title().text().section("<br>", 0, 0)
                  << p->axisTitle(QwtPlot::xBottom).text() << p->axisTitle(QwtPlot::yLeft).text();
        }
        texts << traces->qwtPlot->axisTitle(QwtPlot::yRight).text() << window->helpBrowser->windowTitle();
        const QList<QwtPlotItem*> marks = tissues->qwtPlot->itemList(QwtPlotItem::Rtti_PlotMarker);
        for (QwtPlotItem* mark : marks)
            texts << static_cast<QwtPlotMarker*>(mark)->label().text();
        return texts;
    };
    const QStringList english = {"Dive profile", "Save image...", "Dive traces", "time [min]", "Depth [m]",
                                 "Tissues plot", "Save image...", "Tissues plot", "P. ambient (absolute, bar)",
                                 "P. tissue (N2+He, bar)", "[Bar]", "VARN Planner help", "Surface"};
    QCOMPARE(shown(), english);
    QStringList german;
    // Every text is expected with the test translations' [DE] prefix.
    for (const QString& text : english)
        german << "[DE] " + text;

    runDialog(
        [&](Settings* d) {
            chooseLanguage(d, 0);
            QTRY_COMPARE(shown(), german);
        },
        QDialogButtonBox::Cancel);
    // Cancel brings English back to every window, again through the event loop, hence the wait.
    QTRY_COMPARE(shown(), english);
}

void TestSettingsDialog::qtOwnTranslations_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("cancel");

    // Beside this program only in lower case: it comes before the system's Italian.
    QTest::newRow("Italiano") << 4 << "[it] Cancel";
    // From the system's folder, where Qt's files are in lower case.
    QTest::newRow("Deutsch") << 0 << systemCancelText("de");
    QTest::newRow("Français") << 3 << systemCancelText("fr");
}

void TestSettingsDialog::qtOwnTranslations()
{
    QFETCH(int, index);
    QFETCH(QString, cancel);
    // An empty text means systemCancelText found no catalogue; the row is skipped, not failed.
    if (cancel.isEmpty())
        QSKIP("Qt's own translations are not installed (qttranslations5-l10n)");
    // A catalogue that leaves Cancel untranslated would make the checks below prove nothing.
    QVERIFY(cancel != "Cancel");

    runDialog(
        [&](Settings* d) {
            // Before the choice the button shows the English text.
            QCOMPARE(d->buttonBox->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
            chooseLanguage(d, index);
            // The standard buttons follow at once.
            QTRY_COMPARE(d->buttonBox->button(QDialogButtonBox::Cancel)->text(), cancel);
        },
        QDialogButtonBox::Cancel);
    // After Cancel, Qt's own translation must be gone again: the same lookup returns the
    // untranslated word.
    QTRY_COMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
}

// The gas texts' room is measured in the window's language: a longer translation widens the column.
void TestSettingsDialog::columnFollowsWiderTranslations()
{
    window->show();
    window->gas_2->setChecked(true);
    window->O2_2->setValue(50);
    window->depth_2->setValue(21);
    // Squeezes the window to its minimum width and gives the splitter's whole width to its second
    // pane, so the gas column gets only the room it asks for.
    window->resize(window->minimumSizeHint().width(), window->height());
    window->splitter->setSizes({0, window->width()});
    runDialog([](Settings* d) { chooseLanguage(d, 0); }, QDialogButtonBox::Ok);
    QTRY_COMPARE(window->mod_2->text(), QString("[DE] Maximum operating depth 22m, EAD:10m, END:21m"));
    // Squeezes again after the change, so the minimum is measured with the German texts.
    window->resize(window->minimumSizeHint().width(), window->height());
    window->splitter->setSizes({0, window->width()});
    QTRY_COMPARE(window->scrollArea->width(), window->scrollArea->minimumWidth());
    // Contents wider than the column would be clipped at its right edge.
    const QWidget* viewport = window->scrollArea->viewport();
    QTRY_VERIFY(window->scrollAreaWidgetContents->width() <= viewport->width());
    for (QLabel* mod : {window->mod_1, window->mod_2, window->mod_3, window->mod_4, window->mod_5}) {
        // right is the label's right edge in viewport coordinates; it must lie inside the
        // viewport, and the label must be at least as wide as its size hint.
        const int right = mod->mapTo(viewport, QPoint(mod->width(), 0)).x();
        QVERIFY2(mod->width() >= mod->sizeHint().width() && right <= viewport->width(),
                 qPrintable(QString("%1 %2 < %3 or right edge %4 > %5").arg(mod->objectName()).arg(mod->width())
                                .arg(mod->sizeHint().width()).arg(right).arg(viewport->width())));
    }
}

void TestSettingsDialog::nothingCut_data()
{
    QTest::addColumn<QString>("language");
    // devices adds two fifos and a stored port, so the port list has entries; chosenInTheDialog
    // opens the dialog in English and switches to German inside it.
    QTest::addColumn<bool>("devices");
    QTest::addColumn<bool>("chosenInTheDialog");
    QTest::newRow("English, no port") << "EN" << false << false;
    QTest::newRow("English, ports") << "EN" << true << false;
    QTest::newRow("test translation, no port") << "DE" << false << false;
    QTest::newRow("test translation, ports") << "DE" << true << false;
    // Longer texts come into a dialog already laid out.
    QTest::newRow("test translation chosen, no port") << "DE" << false << true;
    QTest::newRow("test translation chosen, ports") << "DE" << true << true;
}

void TestSettingsDialog::nothingCut()
{
    QFETCH(QString, language);
    QFETCH(bool, devices);
    QFETCH(bool, chosenInTheDialog);
    // When the language is chosen inside the dialog, the dialog opens in English and is laid out
    // before the German texts arrive.
    settings->setValue("Interface/lang", chosenInTheDialog ? "EN" : language);
    Settings::reload(nullptr);
    if (devices) {
        addDevice("tty.usbserial-FTB6SPL3", "fifo");
        addDevice("ttyUSB0", "fifo");
        settings->setValue("VARN/port", "tty.usbserial-FTB6SPL3");
    }

    runDialog(
        [&](Settings* d) {
            // Waits until the dialog is on screen, so its sizes are final before any text is
            // measured.
            QVERIFY(QTest::qWaitForWindowExposed(d));
            if (chosenInTheDialog) {
                chooseLanguage(d, 0);
                QTRY_COMPARE(d->label->text(), QString("[DE] Language:"));
                // Lets the layout settle after the language change before measuring.
                QCoreApplication::processEvents();
            }
            // The returned list must be empty; any entries are named in the failure message.
            const QStringList cut = cutTexts(d);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
            // Nor when the user makes the dialog as small as it goes.
            d->resize(d->minimumSize());
            // Lets the layout follow the resize before measuring again.
            QCoreApplication::processEvents();
            const QStringList cutSmallest = cutTexts(d);
            QVERIFY2(cutSmallest.isEmpty(), qPrintable("smallest: " + cutSmallest.join(", ")));
            // The flags show in the list.
            QVERIFY(!d->languageMenu->itemIcon(d->languageMenu->currentIndex()).isNull());
            QVERIFY(d->languageMenu->iconSize().width() >= 16);
        },
        QDialogButtonBox::Cancel);
}

int main(int argc, char* argv[])
{
    // The system language of this program: one that is not in the language list.
    qputenv("LC_ALL", "en_US.UTF-8");
    // The program's application object: its style sheet sizes the texts.
    PlannerApplication app(argc, argv);
    // Created after the application object, since the tests build widgets.
    TestSettingsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsdialog.moc"
