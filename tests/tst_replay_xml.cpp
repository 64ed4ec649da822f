/*
 * Unit tests for the DivingLog XML reader behind replayXML, run on small fixture logs. Each test
 * opens a Replay with the file-local open helper or with replayXML directly, selects a dive by its
 * place in the list, then queries diveList, diveTime, diveDepth, depth or diveConfig. Several
 * tests first make one dive current and then try a failing selection or a dive without samples, to
 * check that a failure leaves the current dive and the other dives as they were. The last pair
 * checks that files which are not DivingLog logs give no source at all.
 */
#include "Replay.h"
#include "VARN_eeprom.h"
#include "replayrun.h"
#include "testutil.h"

#include <QScopedPointer>
#include <QtTest>
#include <cstring>

// DivingLog XML replay on small logs made for each behaviour.
class TestReplayXML : public QObject {
    Q_OBJECT

private slots:
    void listsEveryDive();
    void selectDive_data();
    void selectDive();
    void everyEntryReplaysItsOwnDive();
    void depth_data();
    void depth();
    void earlierTimeRewinds();
    void diveTimeOfDecimalTimes();
    void reportsNoChanges();
    void diveConfig_data();
    void diveConfig();
    void otherDivesWorkAfterAFailure();
    void refusesWhatIsNoDivingLog_data();
    void refusesWhatIsNoDivingLog();
};

// Ends the whole test run through qFatal rather than returning null, so the callers can
// dereference the result without checking it.
static Replay* open(const char* name)
{
    Replay* source = replayXML(replayFixture(name));
    if (!source)
        qFatal("fixture %s does not open", name);
    return source;
}

void TestReplayXML::listsEveryDive()
{
    QScopedPointer<Replay> source(open("divinglog-dives.xml"));
    // Minutes in the list are rounded to the nearest minute: 2712 s gives 45', 40 s gives 1' and
    // 20 s gives 0'. The %1 and %2 in the last entry come from the log's own text and must stand
    // as written, not be filled in as placeholders.
    QCOMPARE(source->diveList(), QStringList({
                                     "007 - 2011-05-14 10:32 Reef - 45' @ 31.5m",
                                     "123 - 2011-05-15 09:00 Wall - 1' @ 20.0m",
                                     "008 - 2011-05-16 14:00 Bay - 0' @ 15.0m",
                                     "009 - 2011-05-17 08:00 Pier - 0' @ 12.0m",
                                     "011 - %2 %1 Blue %2 Hole %1 - 1' @ 6.0m",
                                 }));
    // The listing leaves the first dive current.
    QCOMPARE(source->diveTime(), 2712);
    QCOMPARE(source->diveDepth(), 31.5f);
}

void TestReplayXML::selectDive_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("diveTime");
    QTest::addColumn<float>("diveDepth");

    QTest::newRow("first") << 0 << true << 2712 << 31.5f;
    QTest::newRow("second") << 1 << true << 40 << 20.0f;
    QTest::newRow("third") << 2 << true << 20 << 15.0f;
    // A failed selection keeps the dive made current before it, so these two rows expect dive 4's
    // 60 s and 6.0 m.
    QTest::newRow("beyond the last") << 5 << false << 60 << 6.0f;
    QTest::newRow("negative") << -1 << false << 60 << 6.0f;
}

void TestReplayXML::selectDive()
{
    QFETCH(int, entry);
    QFETCH(bool, found);
    QFETCH(int, diveTime);
    QFETCH(float, diveDepth);

    QScopedPointer<Replay> source(open("divinglog-dives.xml"));
    // Makes dive 4 current first, so that a refused entry can be told apart from a silent fall
    // back to dive 0.
    QVERIFY(source->selectDive(4));
    QCOMPARE(source->selectDive(entry), found);
    QCOMPARE(source->diveTime(), diveTime);
    QCOMPARE(source->diveDepth(), diveDepth);
}

// IDs repeat, are words or are missing: the place in the list tells the dives apart.
void TestReplayXML::everyEntryReplaysItsOwnDive()
{
    QScopedPointer<Replay> source(open("divinglog-ids.xml"));
    QCOMPARE(source->diveList(), QStringList({
                                     "005 - 2012-01-01   - 10' @ 10.0m",
                                     "005 - 2012-01-02   - 20' @ 20.0m",
                                     "000 - 2012-01-03   - 30' @ 15.0m",
                                     "000 - 2012-01-04   - 40' @ 12.0m",
                                     "006 - 2012-01-05  <i>Reef</i> - 0' @ 8.0m",
                                 }));
    // Each of these dives reaches its greatest depth at its last sample, so at half its time the
    // expected depth is half the greatest, interpolated linearly from 0 m at 0 s.
    const int seconds[] = {600, 1200, 1800, 2400};
    const float metres[] = {10, 20, 15, 12};
    // Walks the dives backwards, so each selection has to find its dive by position and not by
    // reading on from the one before.
    for (int i = 3; i >= 0; --i) {
        QVERIFY(source->selectDive(i));
        QCOMPARE(source->diveTime(), seconds[i]);
        QCOMPARE(source->depth(seconds[i]), metres[i]);
        QCOMPARE(source->depth(seconds[i] / 2), metres[i] / 2);
    }
}

void TestReplayXML::depth_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("dive");
    QTest::addColumn<int>("t");
    QTest::addColumn<float>("depth");

    const QString dives = "divinglog-dives.xml";
    // Dive 1 interpolates linearly between samples: 5 s into the descent gives 5 m and 15 s gives
    // 15 m. Any time at or after its last sample gives 0 m.
    QTest::newRow("first sample") << dives << 1 << 0 << 0.0f;
    QTest::newRow("descending") << dives << 1 << 5 << 5.0f;
    QTest::newRow("second gap") << dives << 1 << 15 << 15.0f;
    QTest::newRow("level") << dives << 1 << 25 << 20.0f;
    QTest::newRow("last sample") << dives << 1 << 40 << 0.0f;
    QTest::newRow("after the log") << dives << 1 << 45 << 0.0f;
    QTest::newRow("long after the log") << dives << 1 << 600 << 0.0f;
    // Before a dive's first sample, depth holds that sample's depth rather than 0 m.
    QTest::newRow("before a late first sample") << dives << 2 << 0 << 5.0f;
    QTest::newRow("late first sample") << dives << 2 << 10 << 5.0f;
    QTest::newRow("after a late first sample") << dives << 2 << 15 << 10.0f;
    // A dive with no profile answers 0 m at any time.
    QTest::newRow("no profile") << dives << 3 << 100 << 0.0f;

    const QString sampling = "divinglog-sampling.xml";
    QTest::newRow("no interval, into a decimal time") << sampling << 0 << 6 << 2.4f;
    QTest::newRow("no interval, from a decimal time") << sampling << 0 << 16 << 7.3333333f;
    QTest::newRow("no interval, long gap") << sampling << 0 << 50 << 10.0f;
    QTest::newRow("no interval, last gap") << sampling << 0 << 88 << 4.8387097f;
    QTest::newRow("no interval, end") << sampling << 0 << 96 << 0.0f;
    QTest::newRow("shared first time") << sampling << 1 << 0 << 2.0f;
    QTest::newRow("after a shared first time") << sampling << 1 << 5 << 7.0f;
    QTest::newRow("feet, halfway") << sampling << 2 << 30 << 5.000244f;
    QTest::newRow("feet, deepest") << sampling << 2 << 60 << 10.000488f;
    QTest::newRow("single sample") << sampling << 3 << 0 << 3.0f;
    QTest::newRow("after a single sample") << sampling << 3 << 100 << 3.0f;
}

void TestReplayXML::depth()
{
    QFETCH(QString, file);
    QFETCH(int, dive);
    QFETCH(int, t);
    QFETCH(float, depth);

    QScopedPointer<Replay> source(replayXML(replayFixture(qPrintable(file))));
    QVERIFY(source);
    QVERIFY(source->selectDive(dive));
    const float got = source->depth(t);
    // Compares within 1e-4 m, because the interpolated expected values are not exact in float.
    QVERIFY2(qAbs(got - depth) < 1e-4f, qPrintable(QString("depth %1, expected %2").arg(got).arg(depth)));
}

void TestReplayXML::earlierTimeRewinds()
{
    QScopedPointer<Replay> source(open("divinglog-dives.xml"));
    QVERIFY(source->selectDive(1));
    // Asks for a late time first and then earlier ones, so depth must find the right gap again
    // instead of only moving forward through the samples.
    QCOMPARE(source->depth(45), 0.0f);
    QCOMPARE(source->depth(5), 5.0f);
    QCOMPARE(source->depth(35), 10.0f);
    QCOMPARE(source->depth(15), 15.0f);
}

void TestReplayXML::diveTimeOfDecimalTimes()
{
    QScopedPointer<Replay> source(open("divinglog-sampling.xml"));
    QVERIFY(source->selectDive(0));
    // The dive time of a profile whose sample times have decimals comes out as a whole 96 s.
    QCOMPARE(source->diveTime(), 96);
}

void TestReplayXML::reportsNoChanges()
{
    QScopedPointer<Replay> source(open("divinglog-dives.xml"));
    QVERIFY(source->selectDive(1));
    // Replaying 60 s of a log that names no mode or gas changes must produce no events.
    const ReplayRun run = runReplay(*source, 60);
    QCOMPARE(run.events, QStringList());
}

namespace {

// The mode line that diveConfig adds only when it is given a configuration, and that the null call
// must leave out of its report.
const QString formMode = "Dive mode unknown: the form's closed circuit mode is kept.\n";

} // namespace

void TestReplayXML::diveConfig_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("dive");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("thrown");

    // The configuration is a closed circuit.
    const QString gases = formMode + "The log names no gases: the gases of the form are used.\n";
    // Where the log has no DB version, the report keeps the blank of the empty version, giving two
    // spaces.
    QTest::newRow("version") << "divinglog-dives.xml" << 0 << "DivingLog DB 3.0 dive\n" + gases << QString();
    QTest::newRow("no version") << "divinglog-sampling.xml" << 0 << "DivingLog DB  dive\n" + gases << QString();
    QTest::newRow("feet") << "divinglog-sampling.xml" << 2
                          << "DivingLog DB  dive\nProfile depths read as feet.\n" + gases << QString();
    // For a dive with no samples, or an empty profile, diveConfig throws this text and returns no
    // report.
    QTest::newRow("no profile") << "divinglog-dives.xml" << 3 << QString() << "No samples in this dive";
    QTest::newRow("empty profile") << "divinglog-sampling.xml" << 4 << QString() << "No samples in this dive";
}

void TestReplayXML::diveConfig()
{
    QFETCH(QString, file);
    QFETCH(int, dive);
    QFETCH(QString, report);
    QFETCH(QString, thrown);

    QScopedPointer<Replay> source(replayXML(replayFixture(qPrintable(file))));
    QVERIFY(source);
    QVERIFY(source->selectDive(dive));

    // Non-default values in several fields, so that any write by diveConfig shows up in the byte
    // comparison below.
    VARN_eeprom config;
    config.decoType = 5;
    config.gases[0].currentO2 = 50;
    config.activeGases = 0x1F;
    config.firstGas = 3;
    const VARN_eeprom before = config;
    QString got;
    // thrownText runs the call and gives the text of what it threw, empty if it threw nothing.
    QCOMPARE(thrownText([&] { got = source->diveConfig(&config); }), thrown);
    QCOMPARE(got, report);
    // The report may describe the configuration, but the configuration itself must not change by a
    // single byte.
    QVERIFY(std::memcmp(config.bytes(), before.bytes(), sizeof(VARN_eeprom)) == 0);

    // Without a configuration there is no mode to keep.
    got.clear();
    QCOMPARE(thrownText([&] { got = source->diveConfig(nullptr); }), thrown);
    QCOMPARE(got, QString(report).remove(formMode));
}

void TestReplayXML::otherDivesWorkAfterAFailure()
{
    QScopedPointer<Replay> source(open("divinglog-dives.xml"));
    QVERIFY(source->selectDive(3));
    // After the throw, the failing dive still answers 0 m, and selecting another dive gives a
    // working report and working depths.
    QCOMPARE(thrownText([&] { source->diveConfig(nullptr); }), QString("No samples in this dive"));
    QCOMPARE(source->depth(10), 0.0f);
    QVERIFY(source->selectDive(1));
    QVERIFY(source->diveConfig(nullptr).startsWith("DivingLog DB 3.0 dive\n"));
    QCOMPARE(source->depth(15), 15.0f);
}

void TestReplayXML::refusesWhatIsNoDivingLog_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("missing file") << replayFixture("no-such-file.xml");
    QTest::newRow("other XML") << replayFixture("not-a-dive-log.xml");
    QTest::newRow("no dives") << replayFixture("divinglog-empty.xml");
    QTest::newRow("truncated") << replayFixture("truncated.xml");
    QTest::newRow("UDDF") << replayFixture("uddf-groups.uddf");
    QTest::newRow("folder") << replayFixture("");
}

void TestReplayXML::refusesWhatIsNoDivingLog()
{
    QFETCH(QString, path);
    // Each path must make replayXML return null rather than a source with no dives.
    QScopedPointer<Replay> source(replayXML(path));
    QVERIFY(!source);
}

QTEST_GUILESS_MAIN(TestReplayXML)
#include "tst_replay_xml.moc"
