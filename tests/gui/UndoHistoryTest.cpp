#include "EditorTestKit.h"
#include <functional>

using namespace tovan_test;

// Every user gesture is one undo transaction, so the undo managers' size
// limit can drop old ones instead of keeping every edit for ever.
class UndoHistory : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        openEditor();
        passGuardTime();
    }

    static int transactions (const juce::UndoManager& manager) { return manager.getUndoDescriptions().size(); }
};

TEST_F (UndoHistory, EachGestureIsOneTransaction)
{
    struct Case
    {
        const char* name;
        std::function<void()> gesture;
        bool inSlotB;
    };

    const Case cases[] = {
        { "knob drag", [this] { dragUp (*ui().eqPanel->eq800, { 10.0f, 20.0f, 30.0f, 40.0f }); }, false },
        { "knob reset by double-click", [this]
          {
              auto& knob = *ui().eqPanel->eq50;
              const juce::Point<float> centre { knob.getWidth() / 2.0f, knob.getHeight() / 2.0f };
              knob.mouseDoubleClick (mouseEventOn (knob, centre, centre));
          },
          false },
        { "bypass click", [this] { click (*ui().bypass); }, false },
        { "slot copy", [this] { click (*ui().presetSwap); }, true },
    };

    // Slot B gets a history of its own first.
    ui().eqPanel->eq320->setValue (1.0, juce::sendNotificationSync);
    click (*ui().presetSwap);
    ASSERT_EQ (transactions (editor->undoManagerB), 1);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts from an edit of its own, so that it cannot merge
        // into the case before it.
        ui().eqPanel->eq50->setValue (ui().eqPanel->eq50->getValue() + 0.1, juce::sendNotificationSync);
        auto& manager = c.inSlotB ? editor->undoManagerB : editor->undoManagerA;
        const auto before = transactions (manager);

        c.gesture();

        EXPECT_EQ (transactions (manager), before + 1);
    }
}

TEST_F (UndoHistory, ManyEditsStayWithinTheLimit)
{
    auto& knobs = *ui().eqPanel;
    juce::Slider* const bands[] = { knobs.eq50.get(), knobs.eq130.get(), knobs.eq320.get() };

    for (int i = 0; i < 20000; ++i)
        bands[i % 3]->setValue ((i % 160) * 0.1 - 8.0, juce::sendNotificationSync);
    for (int i = 0; i < 500; ++i)
        dragUp (*knobs.eq800, { 1.0f + (float) (i % 50), 60.0f });

    auto& manager = editor->undoManagerA;
    EXPECT_LE (manager.getNumberOfUnitsTakenUpByStoredCommands(), 30000);
    EXPECT_GE (transactions (manager), 30) << "the oldest go, the newest stay";
    EXPECT_LE (manager.getNumActionsInCurrentTransaction(), 2) << "the last drag alone";
}
