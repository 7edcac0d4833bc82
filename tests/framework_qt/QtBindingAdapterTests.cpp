/*
 * Binds a view model to probe markup and checks both directions: values and lists shown, writes
 * through setters, and commands run from the markup. The fixture registers the item type, sets the
 * starting values "Hello" and 3 and then loads the markup; a test changes one side and reads the
 * other. Changes made on the GUI thread show at once, while those raised elsewhere wait in its
 * queue until it processes events. The marshalling tests cover that second path, including an
 * adapter destroyed before its turn.
 */
#include "framework/qt/QtBindingAdapter.h"

#include "framework/mvvm/PropertyTable.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "framework/qt/QtElement.h"
#include "framework/qt/QtValueConverter.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/TestItem.h"
#include "tests/framework_qt/TestViewModel.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Framework::Qt::QtBindingAdapter;
using Framework::Qt::QtElement;
using Framework::Qt::QtValueConverter;
using QtTests::Markup;
using QtTests::SpinUntil;
using QtTests::TestItem;
using QtTests::TestItemList;
using QtTests::TestViewModel;

// A view bound to a view model, probed through its markup's properties and functions.
class BindingFixture : public QtTests::WindowFixture {
protected:
    // Registration comes before the probe is loaded, so the item types are known when values are
    // converted. It can run several times in one process, once for each test, and must allow
    // repeats.
    BindingFixture()
    {
        QtValueConverter::RegisterBindable<TestItem>(TestItem::Table());
        QtValueConverter::RegisterList<TestItem>();
        viewModel_.SetTitle("Hello");
        viewModel_.SetCount(3);
        probe_.emplace(Markup("BindingProbe.qml"), &viewModel_);
    }

    // Takes the name of a property of the markup, such as "count", while Write takes the view
    // model's own name, "Count".
    QVariant Shown(const char* name) const { return probe_->Item().property(name); }
    void Write(const char* name, const QVariant& value)
    {
        // Functions written in QML take and return QVariant, so the arguments must be declared as
        // that type for the call to be found.
        QMetaObject::invokeMethod(&probe_->Item(), "write", Q_ARG(QVariant, QVariant(QString::fromUtf8(name))),
                                  Q_ARG(QVariant, value));
    }
    QVariant Call(const char* function, const QVariant& argument = {})
    {
        QVariant result;
        // An invalid variant means "no argument" and selects the call without one, so an invalid
        // value cannot be passed on as a parameter.
        if (argument.isValid()) {
            QMetaObject::invokeMethod(&probe_->Item(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, argument));
        } else {
            QMetaObject::invokeMethod(&probe_->Item(), function, Q_RETURN_ARG(QVariant, result));
        }
        return result;
    }

    std::vector<std::string> log_;
    // Takes the log by reference, so the log is declared first.
    TestViewModel viewModel_{"Probe", log_};
    // Declared after the view model and therefore destroyed before it, while its adapter can still
    // unsubscribe. The optional lets one test end the view early.
    std::optional<QtElement> probe_;
};

class QtBindingAdapterTest : public BindingFixture {};
// Raises changes on other threads. Not named as a concurrency suite: under ThreadSanitizer, the
// QML engine's own loader thread is reported inside the uninstrumented Qt libraries.
class QtBindingAdapterMarshallingTest : public BindingFixture {};

TEST_F(QtBindingAdapterTest, EveryListedPropertyIsReadableByName)
{
    EXPECT_EQ(Shown("title"), QVariant(QStringLiteral("Hello")));
    EXPECT_EQ(Shown("count"), QVariant(3));
    EXPECT_EQ(Shown("ratio"), QVariant(0.5));
}

TEST_F(QtBindingAdapterTest, AChangeMadeOnTheGuiReachesTheMarkupAtOnce)
{
    viewModel_.SetTitle("Changed");
    viewModel_.SetCount(4);

    EXPECT_EQ(Shown("title"), QVariant(QStringLiteral("Changed")));
    EXPECT_EQ(Shown("count"), QVariant(4));
}

TEST_F(QtBindingAdapterTest, AWriteFromTheMarkupGoesThroughTheSetterAndShowsWhatItKept)
{
    Write("Title", QStringLiteral("Typed"));
    // 250 is above the setter's limit and is kept as 100. The markup must read the value back to
    // show 100 and not what it wrote.
    Write("Count", 250);

    EXPECT_EQ(viewModel_.Title(), "Typed");
    EXPECT_EQ(viewModel_.Count(), 100);
    EXPECT_EQ(Shown("count"), QVariant(100)) << "the setter clamps, and the markup shows the clamped value";
}

TEST_F(QtBindingAdapterTest, AWriteToAReadOnlyPropertyOrOfAnUnfitValueKeepsTheValue)
{
    Write("Ratio", 0.9);
    // The count is an integer, so 2.5 is refused whole and not cut to 2; the starting value 3
    // stays.
    Write("Count", 2.5);

    EXPECT_EQ(viewModel_.Ratio(), 0.5);
    EXPECT_EQ(Shown("ratio"), QVariant(0.5));
    EXPECT_EQ(viewModel_.Count(), 3);
    EXPECT_EQ(Shown("count"), QVariant(3));
}

TEST_F(QtBindingAdapterTest, ACommandRunsWithItsParameterOnlyWhenItCanExecute)
{
    // Three calls give two executions: "1" is executed, "refuse" is turned down by the command,
    // and the call without a parameter arrives as an empty object.
    Call("run", QStringLiteral("1"));
    Call("run", QStringLiteral("refuse"));
    Call("runWithout");

    ASSERT_EQ(viewModel_.GoCommand().Executed().size(), 2U);
    EXPECT_EQ(viewModel_.GoCommand().Executed()[0], Platform::Object("1"));
    EXPECT_TRUE(viewModel_.GoCommand().Executed()[1].IsEmpty());
    EXPECT_EQ(Call("canRun", QStringLiteral("2")), QVariant(true));
    EXPECT_EQ(Call("canRun", QStringLiteral("refuse")), QVariant(false));
}

TEST_F(QtBindingAdapterTest, AnUnreadablePropertyIsLeftOutAndTheOthersBind)
{
    TestItem item("kept");
    // The getter throws on its first read, so the adapter meets the failure while it is built. It
    // must drop that entry and still bind the one after it.
    const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<TestItem>()
            .Property("Broken", [](const TestItem&) -> int { throw std::runtime_error("unreadable"); })
            .Property("Name", &TestItem::Name)
            .Build();

    const QtBindingAdapter adapter(item, table);

    EXPECT_FALSE(adapter.contains(QStringLiteral("Broken")));
    EXPECT_EQ(adapter.value(QStringLiteral("Name")), QVariant(QStringLiteral("kept")));
}

TEST_F(QtBindingAdapterTest, AListBecomesAdaptersThatFollowTheirItems)
{
    auto first = std::make_shared<TestItem>("a");
    // The first item is also held here, so that it can be renamed while it is in the list. Its new
    // name must show without the list being set again.
    viewModel_.SetItems(std::make_shared<TestItemList>(TestItemList{first, std::make_shared<TestItem>("b")}));
    EXPECT_EQ(Call("firstItemName"), QVariant(QStringLiteral("a")));

    first->SetName("a2");
    EXPECT_EQ(Call("firstItemName"), QVariant(QStringLiteral("a2")));

    viewModel_.SetItems(std::make_shared<TestItemList>(TestItemList{std::make_shared<TestItem>("c")}));
    EXPECT_EQ(Call("firstItemName"), QVariant(QStringLiteral("c")));
}

TEST_F(QtBindingAdapterMarshallingTest, AChangeRaisedOffTheGuiIsReadThereInItsTurn)
{
    // Joining makes sure the change has been raised, yet runs no events on this thread, so the old
    // title must still show.
    std::thread([&] { viewModel_.SetTitle("From a pool thread"); }).join();
    EXPECT_EQ(Shown("title"), QVariant(QStringLiteral("Hello"))) << "nothing changes before the GUI thread's turn";

    ASSERT_TRUE(SpinUntil([&] { return Shown("title") == QVariant(QStringLiteral("From a pool thread")); }));
    // The view model notes which thread called its getter. The value is read in the GUI thread's
    // turn, not on the thread that raised the change.
    EXPECT_EQ(viewModel_.TitleReadOn(), std::this_thread::get_id());
}

TEST_F(QtBindingAdapterMarshallingTest, CanExecuteChangedRaisedOffTheGuiArrivesThere)
{
    std::thread([&] { viewModel_.GoCommand().SetEnabled(false); }).join();

    // The markup counts the notifications; exactly one must arrive for one change.
    ASSERT_TRUE(SpinUntil([&] { return Shown("canExecuteChanges") == QVariant(1); }));
    EXPECT_EQ(Call("canRun", QStringLiteral("1")), QVariant(false));
}

TEST_F(QtBindingAdapterMarshallingTest, AChangeQueuedForAnAdapterThatIsGoneIsDropped)
{
    // The order matters: the change is queued first, then the view is destroyed and freed, and
    // then the events run. Whatever is still queued for the adapter must not reach it.
    std::thread([&] { viewModel_.SetTitle("Too late"); }).join();
    probe_.reset();
    QtTests::FreeDeferred();

    QCoreApplication::processEvents();
    viewModel_.SetTitle("Unobserved");

    EXPECT_EQ(viewModel_.PropertyChanged().Count(), 0U) << "the adapter unsubscribed";
}

} // namespace
