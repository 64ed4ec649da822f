/*
 * Qt Test suite checking what the planner's simulation draws: the depth, ceiling,
 * leading-compartment, GF, ppO2, CNS and NDL curves and gas labels on a traces plot, and
 * tissue-pressure curves, markers and legend on a tissues plot. init builds both PlotInterface
 * windows and installs them as the static plot and cptPlot that the simulation draws into, and
 * cleanup removes them again. Each test drives simulate, ascent, gas_volume, addRuntime or
 * delRuntime and then inspects the plot items by title, symbol or legend layout. The shared global
 * state (eeprom, dive_time, tissue arrays) is reset per test by resetSimulation. The helpers in
 * the anonymous namespace find items and check that the window's current-curve slots hold usable
 * curves.
 */
#include "ProfileImpl.h"
#include "VARN_Planner.h"
#include "simulationtest.h"
#include "testutil.h"

#include <QTimer>
#include <QtTest>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_engine.h>
#include <qwt_symbol.h>

namespace {

// Returns the addresses of the window's seven current-curve members rather than their values, so a
// caller sees whichever Profile each slot holds at the time it looks, even after a run has swapped
// it.
QList<Profile**> currentSlots(PlotInterface* window)
{
    return {&window->depthCurve, &window->ceilingCurve, &window->leadingCurve, &window->gfCurve,
            &window->ppO2Curve, &window->cnsCurve, &window->ndlCurve};
}

QList<QwtPlotCurve*> curvesTitled(QwtPlot* plot, const QString& pattern)
{
    QList<QwtPlotCurve*> curves;
    // Anchored so that "depth" does not also match longer titles; the pattern is a regex, so
    // callers pass escapes such as "C\\d+" to match C1, C12 and so on.
    const QRegularExpression title("^" + pattern + "$");
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (title.match(item->title().text()).hasMatch())
            curves << static_cast<QwtPlotCurve*>(item);
    }
    return curves;
}

QList<QwtPlotMarker*> gasLabels(QwtPlot* plot)
{
    QList<QwtPlotMarker*> labels;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotMarker)) {
        QwtPlotMarker* marker = static_cast<QwtPlotMarker*>(item);
        // Gas labels are told apart from other markers by carrying a symbol; markers without one
        // are skipped.
        if (marker->symbol())
            labels << marker;
    }
    return labels;
}

// The entries of the plot's legend as the diver reads them, top to bottom.
QStringList legendEntries(QwtPlot* plot)
{
    // Flushes pending deleteLater calls first, so legend labels of items already removed are gone
    // from the layout before it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QLayout* layout = static_cast<QwtLegend*>(plot->legend())->contentsWidget()->layout();
    QStringList entries;
    for (int i = 0; i < layout->count(); ++i) {
        // Layout items whose widget is not a QwtLegendLabel are skipped; titles are trimmed
        // because gas titles begin with a tab, as in "\tGas1:Air".
        if (const QwtLegendLabel* label = qobject_cast<QwtLegendLabel*>(layout->itemAt(i)->widget()))
            entries << label->data().title().text().trimmed();
    }
    return entries;
}

// Sums over several curves where one quantity is split across them, such as the C<n>
// leading-compartment curves or the GF curves of a dive and its ascent.
int pointCount(const QList<QwtPlotCurve*>& curves)
{
    int count = 0;
    for (const QwtPlotCurve* curve : curves)
        count += int(curve->dataSize());
    return count;
}

// No slot may hold a curve that a Clear would delete.
bool slotsAreFresh(PlotInterface* window)
{
    for (Profile** slot : currentSlots(window)) {
        // A null slot also fails, since the next run would have no curve to feed.
        if (!*slot || window->depthCurves.contains(*slot) || window->extraCurves.contains(*slot))
            return false;
    }
    return true;
}

// Replay whose depth grows 0.5 m per second up to 20 m and throws a C string partway through, so a
// replay stops in mid-dive.
class FailingLog : public Replay {
public:
    QStringList diveList() const override { return {"1 failing"}; }
    bool selectDive(int) override { return true; }
    QString diveConfig(VARN_eeprom*) override { return QString(); }
    int diveTime() const override { return 600; }
    float diveDepth() const override { return 20; }
    float depth(int t) const override
    {
        // With two-second steps the samples t = 0 to 128 succeed, 65 of them, before t = 130
        // throws; replayFailureEndsCurves counts on those 65 points.
        if (t >= 130)
            throw "Bad UDDF structure";
        return qMin(t * 0.5f, 20.0f);
    }
    int gasChange(int) const override { return 0; }
    float setpointChange(int) const override { return 0; }
};

} // namespace

class TestSimulationPlots : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newDiveCurves();
    void tissueCurves();
    void tissueLegendShowsThePresentDive_data();
    void tissueLegendShowsThePresentDive();
    void ascentCurvesAndLabels();
    void disabledCurvesDrawNothing();
    void repetitiveDiveClockFollowsDepthCurve();
    void clearAfterRun();
    void runtimeOfSimulatedPlan();
    void actionsDuringRun_data();
    void actionsDuringRun();
    void replayFailureEndsCurves();
    void engineRefusalEndsCurves();

private:
    // The seven curve options of the planner window, all ticked unless told otherwise.
    void enableCurves(bool enabled = true);

    // Receives the text output of each simulation; consoleLines reads it back.
    QTextEdit console;
    // Built with setup(true, …) as the runtime plot; tissues is built with setup(false, …) as the
    // compartment plot.
    QScopedPointer<PlotInterface> traces;
    QScopedPointer<PlotInterface> tissues;
};

void TestSimulationPlots::init()
{
    // The windows are created and installed only after the global simulation state is reset;
    // enableCurves dereferences every slot, so it runs after setup has filled them.
    resetSimulation();
    console.clear();
    traces.reset(new PlotInterface);
    traces->setup(true, 30);
    tissues.reset(new PlotInterface);
    tissues->setup(false, 30);
    PlotInterface::plot = traces.data();
    PlotInterface::cptPlot = tissues.data();
    enableCurves();
}

void TestSimulationPlots::cleanup()
{
    // The static pointers are cleared before the windows are destroyed, so no later code can reach
    // a deleted window through them.
    PlotInterface::plot = nullptr;
    PlotInterface::cptPlot = nullptr;
    traces.reset();
    tissues.reset();
}

void TestSimulationPlots::enableCurves(bool enabled)
{
    for (Profile** slot : currentSlots(traces.data()))
        (*slot)->enabled = enabled;
}

void TestSimulationPlots::newDiveCurves()
{
    // An interval of -10 starts a new dive; the descent to 30 m happens before the first step, so
    // sample 1 is already at the bottom at time 0.
    simulate(&console, -10, 10, 20, 30, nullptr);
    QwtPlot* plot = traces->qwtPlot;
    const int steps = dive_time / 2;

    const QList<QwtPlotCurve*> depth = curvesTitled(plot, "depth");
    QCOMPARE(depth.size(), 1);
    // From the surface, then one point per step at the bottom.
    QCOMPARE(int(depth.first()->dataSize()), 1 + steps);
    QCOMPARE(depth.first()->sample(0), QPointF(0, 0));
    QCOMPARE(depth.first()->sample(1), QPointF(0, 30));
    QCOMPARE(depth.first()->sample(steps).y(), 30.0);
    // x is in minutes and the last point is one two-second step short of dive_time; were dive_time
    // 1200 s, that is 600 steps and x = 1198/60, about 19.97.
    QCOMPARE(float(depth.first()->sample(steps).x()), (dive_time - 2) / 60.0f);

    for (const char* title : {"ceiling", "GF", "ppO2", "CNS", "NDL/Stop"}) {
        const QList<QwtPlotCurve*> curves = curvesTitled(plot, title);
        QCOMPARE(curves.size(), 1);
        QCOMPARE(int(curves.first()->dataSize()), steps);
    }
    const QList<QwtPlotCurve*> leading = curvesTitled(plot, "C\\d+");
    QVERIFY(!leading.isEmpty());
    QCOMPARE(pointCount(leading), steps);
    // At 30 m ambient pressure is about 4 bar, and air's 0.21 oxygen fraction gives 0.21 × 4 =
    // 0.84.
    QCOMPARE(float(curvesTitled(plot, "ppO2").first()->sample(10).y()), 0.84f);
    QCOMPARE(curvesTitled(plot, "ceiling").first()->sample(0).y(), 0.0);
    QCOMPARE(curvesTitled(plot, "CNS").first()->yAxis(), int(QwtPlot::yRight));
    QVERIFY(plot->axisScaleEngine(QwtPlot::yLeft)->testAttribute(QwtScaleEngine::Inverted));

    const QList<QwtPlotMarker*> labels = gasLabels(plot);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->title().text(), QString("\tGas1:Air"));
    QCOMPARE(labels.first()->value(), QPointF(0, 0));

    QCOMPARE(traces->depthCurves.size(), 2);
    // The four extra curves are the ceiling, GF, ppO2 and CNS ones, plus one per
    // leading-compartment curve.
    QCOMPARE(traces->extraCurves.size(), 4 + leading.size());
    QVERIFY(slotsAreFresh(traces.data()));
    for (Profile** slot : currentSlots(traces.data()))
        QVERIFY((*slot)->enabled);
}

void TestSimulationPlots::tissueCurves()
{
    simulate(&console, -10, 10, 10, 30, nullptr);
    const int steps = dive_time / 2;

    for (int i = 0; i < NUM_COMP; ++i) {
        // x is ambient pressure in bar and y the compartment's inert-gas pressure.
        const QwtPlotCurve& curve = dynamic_cast<ProfileImpl*>(tissues->tissue(i))->curve;
        // After the reset at the surface, after the descent, then every step.
        QCOMPARE(int(curve.dataSize()), 2 + steps);
        QCOMPARE(float(curve.sample(0).x()), 1.013f);
        // Cleared to air at the surface.
        QVERIFY(qAbs(curve.sample(0).y() - 0.7902 * (1.013 - 0.0627)) < 1e-5);
        // 30 m adds int(30 × 99.85) = 2995 mbar to 1013, which gives 4.008 bar.
        QCOMPARE(float(curve.sample(1).x()), 4.008f);
        QCOMPARE(float(curve.sample(1 + steps).y()), pres_tissue_N2[i] + pres_tissue_He[i]);
    }
    // The new dive is marked with its gas at the surface on the first compartment's curve.
    ProfileImpl* first = dynamic_cast<ProfileImpl*>(tissues->tissue(0));
    QCOMPARE(first->markers.size(), 1);
    QCOMPARE(first->markers.first()->title().text(), QString("\tGas1:Air"));
    QCOMPARE(first->markers.first()->value(), QPointF(1.013f, 0.25f));

    // A continued dive leaves the tissues plot as it is and feeds it on.
    simulate(&console, 0, 10, 2, 30, nullptr);
    // The 2-minute continued dive adds 60 two-second steps plus one point at its start to the
    // curve, and no new marker.
    QCOMPARE(int(dynamic_cast<ProfileImpl*>(tissues->tissue(0))->curve.dataSize()), 2 + steps + 1 + 60);
    QCOMPARE(first->markers.size(), 1);
}

void TestSimulationPlots::tissueLegendShowsThePresentDive_data()
{
    // A negative interval starts new dives, a positive one repetitive dives and 0 a continued
    // dive; laterDives lists the gas labels that dives 2 to 4 add.
    QTest::addColumn<int>("interval");
    QTest::addColumn<QStringList>("laterDives");
    // Every dive switches to EAN50 and oxygen on its ascent; the last one breathes EAN32 instead.
    const QStringList ascent = {"Gas2:Nx50", "Gas3:Nx100"};
    const QStringList lastAscent = {"Gas2:Nx32", "Gas3:Nx100"};
    QTest::newRow("new dives") << -10 << QStringList();
    QTest::newRow("repetitive dives") << 30 << ascent + ascent + lastAscent;
    QTest::newRow("continued dive") << 0 << ascent + ascent + lastAscent;
}

// The tissues plot's legend names the gases of the dive that its curves show: a new dive takes
// away those of the dives before; a repetitive or continued dive goes on from them.
void TestSimulationPlots::tissueLegendShowsThePresentDive()
{
    QFETCH(int, interval);
    QFETCH(QStringList, laterDives);
    configureDecoGases();
    QStringList compartments;
    // Each legend entry names a pair of compartments, numbered i and i + NUM_COMP.
    for (int i = 1; i <= NUM_COMP; ++i)
        compartments << QString("C%1+C%2").arg(i).arg(i + NUM_COMP);
    const QStringList firstDive = {"Gas1:Air", "Gas2:Nx50", "Gas3:Nx100"};
    QwtPlot* plot = tissues->qwtPlot;

    simulate(&console, -10, 10, 25, 40, nullptr);
    ascent(&console, 0, 10);
    QCOMPARE(legendEntries(plot), compartments + QStringList("GF = 0") + firstDive);

    for (int dive = 2; dive <= 4; ++dive) {
        // Changing gas 2 to 32% on the last dive makes its labels differ from those of the earlier
        // dives.
        if (dive == 4)
            eeprom.gases[1].currentO2 = 32;
        simulate(&console, interval, 10, 25, 40, nullptr);
        ascent(&console, 0, 10);
    }
    const QStringList lastNewDive = {"Gas1:Air", "Gas2:Nx32", "Gas3:Nx100"};
    // After new dives only the last dive's three gases remain; otherwise the first dive's three
    // are followed by the six that the later dives add.
    const QStringList gases = interval < 0 ? lastNewDive : firstDive + laterDives;
    QCOMPARE(legendEntries(plot), compartments + QStringList("GF = 0") + gases);
    ProfileImpl* first = dynamic_cast<ProfileImpl*>(tissues->tissue(0));
    // The first compartment's curve carries one marker per gas in the legend.
    QCOMPARE(first->markers.size(), gases.size());
    QCOMPARE(first->markers.first()->value(), QPointF(1.013f, 0.25f));
}

void TestSimulationPlots::ascentCurvesAndLabels()
{
    eeprom.decoType = 4;
    configureDecoGases();
    simulate(&console, -10, 10, 25, 40, nullptr);
    const int start = dive_time;
    ascent(&console, 0, 10);
    QwtPlot* plot = traces->qwtPlot;

    const QList<QwtPlotCurve*> depth = curvesTitled(plot, "depth");
    QCOMPARE(depth.size(), 2);
    const QwtPlotCurve* climb = depth.last();
    // The ascent curve starts where the bottom part ended, at start/60 minutes and 40 m.
    const int steps = (dive_time - start) / 2;
    // A point per step and a last one at the surface.
    QCOMPARE(int(climb->dataSize()), steps + 1);
    QCOMPARE(climb->sample(0), QPointF(start / 60.0f, 40));
    QCOMPARE(float(climb->sample(steps).x()), dive_time / 60.0f);
    QVERIFY(climb->sample(steps).y() < 0.05);
    // GF goes on across both parts: start/2 points for the bottom part and steps + 1 for the
    // ascent.
    QCOMPARE(pointCount(curvesTitled(plot, "GF")), start / 2 + steps + 1);

    QStringList labels;
    for (QwtPlotMarker* label : gasLabels(plot))
        labels << QString("%1 at %2 m").arg(label->title().text().mid(1)).arg(label->yValue());
    QCOMPARE(labels, QStringList({"Gas1:Air at 0 m", "Gas2:Nx50 at 21 m", "Gas3:Nx100 at 6 m"}));

    ProfileImpl* first = dynamic_cast<ProfileImpl*>(tissues->tissue(0));
    QCOMPARE(first->markers.size(), 3);
    QCOMPARE(first->markers.at(1)->yValue(), 0.5);
    QCOMPARE(first->markers.at(1)->title().text(), QString("\tGas2:Nx50"));
    // The oxygen switch at 6 m sits at 1013 + int(599.1) = 1612 mbar, so x is 1.612 bar.
    QCOMPARE(float(first->markers.at(2)->xValue()), (1013 + int(6 * 99.85f)) * 0.001f);
    QVERIFY(slotsAreFresh(traces.data()));
}

void TestSimulationPlots::disabledCurvesDrawNothing()
{
    enableCurves(false);
    simulate(&console, -10, 10, 20, 30, nullptr);
    ascent(&console, 0, 10);

    // With every option unticked, no curve is attached to the plot and neither list is filled, yet
    // each slot still holds a disabled Profile.
    QVERIFY(traces->qwtPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    QVERIFY(traces->depthCurves.isEmpty());
    QVERIFY(traces->extraCurves.isEmpty());
    for (Profile** slot : currentSlots(traces.data()))
        QVERIFY(*slot && !(*slot)->enabled);
}

void TestSimulationPlots::repetitiveDiveClockFollowsDepthCurve()
{
    simulate(&console, -10, 10, 20, 30, nullptr);
    simulate(&console, 30, 10, 10, 15, nullptr);

    // The interval is drawn at the surface, where it is spent, and the new dive's clock starts
    // after it with the descent.
    QCOMPARE(dive_time, 1800 + 600);
    const QwtPlotCurve* depth = curvesTitled(traces->qwtPlot, "depth").last();
    QCOMPARE(depth->sample(0), QPointF(0, 0));
    QCOMPARE(depth->sample(1), QPointF(30, 0));
    QCOMPARE(depth->sample(2), QPointF(30, 15));
    const QwtPlotMarker* label = gasLabels(traces->qwtPlot).last();
    QCOMPARE(label->value(), QPointF(30, 0));
    QVERIFY(consoleLines(console).filter(QRegularExpression("^ 40:00  15\\.0m NDL = ")).size() == 1);
}

void TestSimulationPlots::clearAfterRun()
{
    simulate(&console, -10, 10, 20, 30, nullptr);
    ascent(&console, 0, 10);
    // Clear after a finished run; it must also leave fresh curves in every slot.
    traces->delRuntime();

    QVERIFY(traces->qwtPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    QVERIFY(gasLabels(traces->qwtPlot).isEmpty());
    QVERIFY(slotsAreFresh(traces.data()));

    simulate(&console, -10, 10, 5, 20, nullptr);
    QCOMPARE(curvesTitled(traces->qwtPlot, "depth").size(), 1);
    // The counts start over after a Clear rather than adding to those of the earlier run.
    QCOMPARE(traces->depthCurves.size(), 2);
}

void TestSimulationPlots::runtimeOfSimulatedPlan()
{
    eeprom.decoType = 4;
    simulate(&console, -10, 10, 25, 40, nullptr);
    // The window is set up again before the plan's runtime curve is added at 40 m.
    traces->setup(true, 40);
    traces->addRuntime(int_I_divemins, 40);

    const QList<QwtPlotCurve*> runtimes = curvesTitled(traces->qwtPlot, "OC GF 30/90: \\d+ ' @ 40 m\\n\\tTTS  = \\d+\\n\\tTotal= \\d+");
    QCOMPARE(runtimes.size(), 1);
    const QwtPlotCurve* runtime = runtimes.first();
    QVERIFY(runtime->title().text().contains(QString("TTS  = %1\n").arg(int_O_ascenttime)));
    const QPointF surfacing = runtime->sample(int(runtime->dataSize()) - 1);
    QCOMPARE(surfacing.y(), 0.0);
    // The drawn plan reaches the surface about when the engine's time to surface says.
    QVERIFY(qAbs(surfacing.x() - (int_I_divemins + int_O_ascenttime)) < 2);
}

void TestSimulationPlots::actionsDuringRun_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("simulate") << "simulate";
    QTest::newRow("ascent") << "ascent";
    QTest::newRow("gas volumes") << "gas volumes";
}

void TestSimulationPlots::actionsDuringRun()
{
    QFETCH(QString, action);

    simulate(&console, -10, 10, 25, 40, nullptr);
    int ticks = 0;
    bool alwaysRunning = true;
    QTimer timer;
    // The timer only fires while the action processes events, so ticks > 0 shows that the run kept
    // the event loop going, and alwaysRunning shows that it fired only during the run.
    connect(&timer, &QTimer::timeout, [&] {
        alwaysRunning = alwaysRunning && simulationRunning();
        // A Clear arriving meanwhile must not leave the run feeding deleted curves.
        if (++ticks % 50 == 1)
            traces->delRuntime();
    });
    timer.start(0);
    if (action == "simulate")
        simulate(&console, 0, 10, 10, 30, nullptr);
    else if (action == "ascent")
        ascent(&console, 0, 10);
    else
        gas_volume(&console, 25, 40);
    timer.stop();

    QVERIFY(ticks > 0);
    QVERIFY(alwaysRunning);
    QVERIFY(!simulationRunning());
    // After Clears in mid-run the slots must again be fresh, and a last Clear must leave no curves
    // behind.
    QVERIFY(slotsAreFresh(traces.data()));
    traces->delRuntime();
    QVERIFY(traces->qwtPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
}

void TestSimulationPlots::replayFailureEndsCurves()
{
    FailingLog log;
    // thrownText returns the text of what the call threw, here the replay's own message.
    QCOMPARE(thrownText([&] { simulate(&console, -10, 10, 10, 20, &log); }), QString("Bad UDDF structure"));

    QVERIFY(slotsAreFresh(traces.data()));
    const QList<QwtPlotCurve*> depth = curvesTitled(traces->qwtPlot, "depth");
    QCOMPARE(depth.size(), 1);
    // The surface point plus the 65 steps that succeeded before the throw.
    QCOMPARE(int(depth.first()->dataSize()), 1 + 65);
    // The tissues plot shows every point it was given.
    QCOMPARE(int(dynamic_cast<ProfileImpl*>(tissues->tissue(3))->curve.dataSize()), 2 + 65);

    traces->delRuntime();
    QVERIFY(traces->qwtPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    // A new dive after the failure and a Clear draws normally again.
    simulate(&console, -10, 10, 2, 10, nullptr);
    QCOMPARE(curvesTitled(traces->qwtPlot, "depth").size(), 1);
}

void TestSimulationPlots::engineRefusalEndsCurves()
{
    // A gas of 10% oxygen and 70% helium at 60 m; the test then expects the engine to stop the
    // ascent.
    eeprom.gases[0].currentO2 = 10;
    eeprom.gases[0].currentHe = 70;
    simulate(&console, -10, 10, 15, 60, nullptr);
    ascent(&console, 0, 10);

    // The engine reports the stop as the last console line, and the curves drawn up to that point
    // stay in the plot until a Clear removes them.
    QVERIFY(consoleLines(console).last().startsWith("Ascent stopped at "));
    QVERIFY(slotsAreFresh(traces.data()));
    QCOMPARE(curvesTitled(traces->qwtPlot, "depth").size(), 2);
    traces->delRuntime();
    QVERIFY(traces->qwtPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
}

QTEST_MAIN(TestSimulationPlots)
#include "tst_simulationplots.moc"
