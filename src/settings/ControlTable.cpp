#include "settings/ControlTable.h"

#include <array>

namespace zarn {

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList numberItems(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::number(i);
    return items;
}

// Compact row builders; geometry always comes as left, top, width, height.
struct Row {
    ControlEntry entry;
    Row(ControlId id, ControlKind kind, std::optional<ControlId> parent, int x, int y, int w, int h, int tabOrder)
    {
        entry.id = id;
        entry.name = controlName(id);
        entry.kind = kind;
        entry.parentId = parent;
        entry.x = x;
        entry.y = y;
        entry.width = w;
        entry.height = h;
        entry.tabOrder = tabOrder;
        // Everything on a tab page starts disabled; the left column starts enabled.
        entry.startsEnabled = !entry.onTabPage();
    }
    Row &caption(const char *text)
    {
        entry.caption = u8(text);
        return *this;
    }
    Row &hint(const char *text)
    {
        entry.hint = u8(text);
        return *this;
    }
    Row &items(QStringList list)
    {
        entry.items = std::move(list);
        return *this;
    }
    Row &text(const char *value)
    {
        entry.text = u8(value);
        return *this;
    }
    Row &text(const QString &value)
    {
        entry.text = value;
        return *this;
    }
    Row &selected(int index)
    {
        entry.initialIndex = index;
        return *this;
    }
    Row &enabled(bool on)
    {
        entry.startsEnabled = on;
        return *this;
    }
    Row &bold()
    {
        entry.bold = true;
        return *this;
    }
    Row &noTooltip()
    {
        entry.tooltip = false;
        return *this;
    }
    Row &readOnly()
    {
        entry.readOnly = true;
        return *this;
    }
    // A check box that switches a setting on and off.
    Row &switches(Setting setting)
    {
        entry.switchedSetting = setting;
        return *this;
    }
};

using C = ControlId;
using S = Setting;
constexpr auto CB = ControlKind::CheckBox;
constexpr auto DD = ControlKind::ComboBox;
constexpr auto ED = ControlKind::Edit;
constexpr auto LB = ControlKind::Label;

const char *const kDistanceHint
    = "Параметры минимального и максимального \"отлета \" камеры в аркадном  режиме и режиме арты. Задаются параметры от 1 до 400";
const char *const kZoomStepHint
    = "Значения задаются только  целыми числами, по возрастанию. Переключение между окнами производится по табу или мышкой";
const char *const kArmorPositionHint
    = "Положение на экране данных о приведенной броне. Только для аркадного и снайперского режимов. Отсчет от центра экрана.";
const char *const kMainSwitch = "Основной выключатель";

std::vector<ControlEntry> buildTable()
{
    std::vector<Row> rows;
    auto add = [&rows](Row row) -> Row & {
        rows.push_back(std::move(row));
        return rows.back();
    };

    // Left column and bottom strip.
    add({C::gameFolderLabel, LB, {}, 8, 0, 126, 13, -1}).caption("Выберите папку с игрой:");
    add({C::gameFolderEdit, ED, {}, 8, 16, 273, 21, 4}).text("C:\\Games\\World_of_Tanks\\");
    add({C::browseFolderButton, ControlKind::PictureButton, {}, 288, 16, 25, 25, 5});
    add({C::clientVersionCaption, LB, {}, 8, 40, 100, 13, -1}).caption("Версия клиента:").bold();
    add({C::clientVersionLabel, LB, {}, 112, 40, 59, 13, -1}).caption("0.9.15.0.1").bold();
    add({C::installButton, ControlKind::Button, {}, 176, 40, 137, 25, 8}).caption("Установить Zarn");
    add({C::readButton, ControlKind::Button, {}, 8, 72, 305, 25, 0}).caption("Считать данные");
    add({C::helpBox, ControlKind::Memo, {}, 8, 104, 305, 97, 6}).text(texts::initialHelp);
    add({C::resetButton, ControlKind::Button, {}, 8, 208, 305, 25, 7}).caption("Сброс всего без сохранения");
    add({C::saveButton, ControlKind::Button, {}, 8, 232, 305, 25, 2}).caption("Сохранить изменения").enabled(false);
    add({C::focusSink, ControlKind::Memo, {}, 0, 256, 854, 34, 1}).readOnly();
    add({C::profilePanel, ControlKind::Panel, {}, 0, 256, 857, 33, -1})
        .bold()
        .hint("Щелкните правой кнопкой мыши, чтобы сохранить или загрузить профиль настроек, вернуть "
              "значения модификации по умолчанию, перенести настройки из резервной копии или найти папку с игрой.");
    add({C::offWindowMemo, ControlKind::Memo, {}, 0, 344, 857, 137, -1});
    add({C::settingsPages, ControlKind::PageControl, {}, 320, 0, 534, 256, 3});

    const std::pair<ControlId, const char *> pages[] = {
        {C::zoomPage, "Зум и прицел"},
        {C::battleChatPage, "Чат в бою"},
        {C::playersPanelPage, "Панель игрока"},
        {C::cameraPage, "Камера в бою"},
        {C::hangarPage, "Ангар"},
        {C::battleLoadingPage, "Экран загрузки"},
        {C::armorPage, "Броня"},
        {C::statisticsPage, "Статистика"},
    };
    for (int i = 0; i < 8; ++i)
        add({pages[i].first, ControlKind::TabSheet, C::settingsPages, 0, 0, 0, 0, i})
            .caption(pages[i].second)
            .enabled(true);

    // "Зум и прицел"
    add({C::scrollSensitivity, CB, C::zoomPage, 8, 8, 185, 17, 0})
        .switches(S::scrollSensitivity)
        .caption("Прокрутка колесиком мыши")
        .hint("Включение перехода в снайперский режим колесиком мыши.");
    add({C::arcadeScroll, DD, C::zoomPage, 184, 8, 41, 21, 22})
        .items(numberItems(1, 9))
        .hint("Чувствительность прокрутки мыши");
    add({C::zoomDistance, CB, C::zoomPage, 240, 8, 289, 17, 24})
        .switches(S::zoomDistance)
        .caption("Отдаление камеры в бою (\"Командирская камера\")")
        .hint(kDistanceHint);
    add({C::arcadeDistanceLabel, LB, C::zoomPage, 288, 24, 88, 13, -1}).caption("Аркадный режим");
    add({C::zoomX, CB, C::zoomPage, 8, 28, 129, 17, 21})
        .switches(S::zoomX)
        .caption("Зум и его кратность")
        .hint(
            "Включает или отключает использование более сильного зума, чем в игре.Минимальное количество шагов 4, максимальное количество ступеней 20. Максимальная кратность зума 60. Задавать значения надо в окошках слева на право и с верху вниз. Значения задаются только цифровые и положительные.");
    add({C::arcadeDistanceMin, ED, C::zoomPage, 264, 40, 49, 21, 25}).hint(kDistanceHint);
    add({C::arcadeDistanceMax, ED, C::zoomPage, 352, 40, 41, 21, 26}).hint(kDistanceHint);
    add({C::distanceMinLabel, LB, C::zoomPage, 240, 56, 17, 13, -1}).caption("Min");
    add({C::distanceMaxLabel, LB, C::zoomPage, 400, 56, 20, 13, -1}).caption("Max");
    add({C::artilleryDistanceMin, ED, C::zoomPage, 264, 64, 49, 21, 27}).hint(kDistanceHint);
    add({C::artilleryDistanceMax, ED, C::zoomPage, 352, 64, 41, 21, 28}).hint(kDistanceHint);
    add({C::artilleryDistanceLabel, LB, C::zoomPage, 272, 88, 121, 13, -1}).caption("Артиллерийский режим");
    add({C::noBinoculars, CB, C::zoomPage, 8, 152, 289, 17, 29})
        .switches(S::noBinoculars)
        .caption("Отключение затемнения  в снайперском прицеле.")
        .hint("Включить для отключения затемнения и \"зелени\" прицела в снайперском режиме.")
        .noTooltip();
    add({C::zoomIndicator, CB, C::zoomPage, 8, 176, 185, 17, 23})
        .switches(S::zoomIndicator)
        .caption("Отображение индикатора зума")
        .hint("Если Ваш прицел не отображает кратность зума в снайперском прицеле, то включите данную функцию.");
    add({C::defaultZoom, CB, C::zoomPage, 8, 200, 153, 17, 31})
        .switches(S::defaultZoom)
        .caption("Стартовое значение зума")
        .hint("Постоянное значение зума при входе в снайперский режим.");
    add({C::defaultZoomValue, ED, C::zoomPage, 168, 200, 41, 21, 30})
        .hint("Стартовое значение зума. Задается любое значение из выбранных параметров зума ");
    for (int n = 1; n <= 20; ++n) {
        const int row = (n - 1) / 5, column = (n - 1) % 5;
        add({zoomStepControl(n), ED, C::zoomPage, 8 + 32 * column, 48 + 24 * row, 25, 21, n}).hint(kZoomStepHint);
    }

    // "Чат в бою"
    add({C::battleChat, CB, C::battleChatPage, 8, 8, 249, 17, 0})
        .switches(S::battleChat)
        .caption("Игровой чат в бою (основной выключатель)")
        .hint(
            "Основной выключатель  фильтров чата в бою. Обязательно надо включить, если Вы хотите использовать или не отображать фильтры или информер  о прошлом бое.");
    add({C::cleaner, CB, C::battleChatPage, 104, 32, 145, 17, 1})
        .switches(S::cleaner)
        .caption("Фильтр игрового чата")
        .hint("Включение фильтра сообщений \"Я в свете!\", \"Не мешай стрелять\" ");
    add({C::resultInformer, CB, C::battleChatPage, 8, 56, 281, 17, 2})
        .switches(S::resultInformer)
        .caption("Информер результатов о завершенном бое в чат")
        .hint("Включение/Отключение вывода сообщения о результате прошлого боя в боевой чат.");
    add({C::squadFunctional, CB, C::battleChatPage, 104, 80, 97, 17, 3})
        .switches(S::squadFunctional)
        .caption("Для взвода");

    // "Панель игрока"
    add({C::battleGui, CB, C::playersPanelPage, 8, 8, 145, 17, 0})
        .switches(S::battleGui)
        .caption(kMainSwitch)
        .hint("Основной выключатель  модификаций интерфейса игрока");
    add({C::playersPanelState, DD, C::playersPanelPage, 32, 32, 70, 21, 1})
        .items({QStringLiteral("none"), QStringLiteral("short"), QStringLiteral("medium"), QStringLiteral("medium2"),
            QStringLiteral("large")})
        .hint(
            "Установка размера  \"ушей\". none - не отображаются; short - саме маленькие; medium - средние; medium2 - вторые средние; large - большие.");
    add({C::playersPanelStateLabel, LB, C::playersPanelPage, 112, 36, 77, 13, -1}).caption("Размер \"ушей\"");
    add({C::sixthSenseDurationSeconds, DD, C::playersPanelPage, 32, 56, 41, 21, 2})
        .items(numberItems(0, 9))
        .selected(2)
        .hint("Время отображения лампы засвета. Задается в сек. Десятки можно не задавать.");
    add({C::sixthSenseSecondsLabel, LB, C::playersPanelPage, 80, 60, 177, 13, -1})
        .caption("Время отображения  засвета, сек.");
    add({C::sixthSenseDurationTenths, DD, C::playersPanelPage, 32, 80, 41, 21, 3})
        .items(numberItems(0, 9))
        .selected(0)
        .hint("Время отображения лампы засвета. Задается в миллисек. Можно не изменять.");
    add({C::sixthSenseTenthsLabel, LB, C::playersPanelPage, 80, 84, 223, 13, -1})
        .caption("Время отображения  засвета, десятые сек.")
        .hint("Время отображения лампы засвета. Задается в сек.");
    add({C::minimapAnglesFix, CB, C::playersPanelPage, 32, 104, 241, 17, 4})
        .switches(S::minimapAnglesFix)
        .caption("Отображать УГН для всех видов техники")
        .hint("Отображать/не отображать на миникарте УГН для всех видов техники.");
    add({C::hideDynSquadMessages, CB, C::playersPanelPage, 32, 128, 321, 17, 5})
        .switches(S::hideDynSquadMessages)
        .caption("Скрывать сообщения о создании динамических взводов")
        .hint("Скрывать/показывать сообщения о создании взводов во время боя.");
    add({C::showBattleRibbons, CB, C::playersPanelPage, 32, 152, 193, 17, 6})
        .switches(S::showBattleRibbons)
        .caption("Отображать риббоны в реплеях");

    // "Камера в бою"
    add({C::cameraOptions, CB, C::cameraPage, 8, 8, 153, 17, 0})
        .switches(S::cameraOptions)
        .caption(kMainSwitch)
        .hint("Основной выключатель настройки поведения динамической камеры.");
    add({C::noGlideCamera, CB, C::cameraPage, 24, 32, 113, 17, 1})
        .switches(S::noGlideCamera)
        .caption("Инерция камеры")
        .hint("Отключение/включение инерции камеры в бою.");
    add({C::noFlashBang, CB, C::cameraPage, 24, 56, 241, 17, 2})
        .switches(S::noFlashBang)
        .caption("Красная вспышка при попадении по Вам")
        .hint("Включение/отключение красной вспышки на экране при попадание по Вам ");
    add({C::noShockWave, CB, C::cameraPage, 24, 80, 225, 17, 3})
        .switches(S::noShockWave)
        .caption("Тряска камеры при попадании по Вам")
        .hint("Включение/отключение тряски камеры при попадании по Вам ");
    add({C::heightOffset, ED, C::cameraPage, 24, 104, 33, 21, 4})
        .hint("Смещение камеры по вертикали относительно центра танка  при старте боя.");
    add({C::heightOffsetLabel, LB, C::cameraPage, 64, 108, 146, 13, -1}).caption("Стартовое значение камеры");

    // "Ангар"
    add({C::hangar, CB, C::hangarPage, 8, 8, 145, 17, 0})
        .switches(S::hangar)
        .caption(kMainSwitch)
        .hint("Основной выключатель ангарных модификаций.");
    add({C::loginWindow, CB, C::hangarPage, 280, 8, 241, 17, 6})
        .switches(S::loginWindow)
        .caption("Окно входа в игру (основной выключатель)")
        .hint("Включение/отключение  модификации окна входа в игру.");
    add({C::autoEquip, CB, C::hangarPage, 16, 24, 257, 17, 1})
        .switches(S::autoEquip)
        .caption("Автосъем/одевание сменного оборудования")
        .hint("Включает/отключает функцию автоматического одевания /снятия всего сменного оборудования в один клик.");
    add({C::autoLogin, CB, C::hangarPage, 296, 32, 169, 17, 7})
        .switches(S::autoLogin)
        .caption("Автоматический вход в игру")
        .hint("Включение/отключение автоматического входа в игру (запоминание логина и пароля).");
    add({C::equipKey, DD, C::hangarPage, 16, 48, 65, 21, 2})
        .items({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"),
            QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8")})
        .hint("Назначение \"горячей\" кнопки для функции автосъема/автоодевания оборудования.");
    add({C::equipKeyLabel, LB, C::hangarPage, 88, 52, 90, 13, -1}).caption("\"Горячая\" кнопка");
    add({C::saveServer, CB, C::hangarPage, 296, 56, 193, 17, 8})
        .switches(S::saveServer)
        .caption("Отключение автовыбора сервера")
        .hint("Отключение/включение автоматического выбора  сервера.");
    add({C::messagesCleaner, CB, C::hangarPage, 16, 72, 177, 17, 3})
        .switches(S::messagesCleaner)
        .caption("Фильтр сообщений в ангаре")
        .hint("Включает/отключает модуль фильтра сообщений в ангаре.");
    add({C::popUpMessages, CB, C::hangarPage, 48, 96, 209, 17, 4})
        .switches(S::popUpMessages)
        .caption("Всплывающие сообщения в ангаре")
        .hint("Отключение всплывающих окон  в ангаре.");
    add({C::systemLog, CB, C::hangarPage, 48, 120, 201, 17, 5})
        .switches(S::systemLog)
        .caption("Сообщения в системный канал")
        .hint("Отключение системных сообщений  в ангаре.");

    // "Экран загрузки"
    add({C::battleLoading, CB, C::battleLoadingPage, 8, 16, 345, 17, 0})
        .switches(S::battleLoading)
        .caption("Отображать информацию о респауне (основной выключатель)")
        .hint("Основной выключатель отображения места респауна  на экране загрузки боя.");
    add({C::changeTitle, CB, C::battleLoadingPage, 64, 32, 385, 17, 1})
        .switches(S::changeTitle)
        .caption("Изменять информаiтивное сообщение неинформативным заголовком")
        .hint("Изменять вместо информативного сообщения  неинформативный заголовок. ");
    add({C::usePlayerPosition, CB, C::battleLoadingPage, 64, 56, 241, 17, 2})
        .switches(S::usePlayerPosition)
        .caption("Использовать позицию игрока, а не базы")
        .hint("Отображать позицию игрока, а не базы на экране загрузки.");

    // "Броня"
    add({C::reducedArmor, CB, C::armorPage, 8, 16, 289, 17, 0})
        .switches(S::reducedArmor)
        .caption("Приведенная броня танка (основной выключатель)")
        .hint("Основной выключатель модуля отображения брони танка в прицеле.");
    add({C::enemysOnly, CB, C::armorPage, 24, 40, 209, 17, 5})
        .switches(S::enemysOnly)
        .caption("Отображать только для противника")
        .hint("Отображать броню только для противника в прицеле.");
    add({C::enable_flash, CB, C::armorPage, 24, 64, 305, 17, 1})
        .switches(S::enable_flash)
        .caption("Использовать собственный  flash для вывода данных")
        .hint("использовать  собственные данные  (если установлены).");
    add({C::trackUI, CB, C::armorPage, 24, 88, 345, 17, 2})
        .switches(S::trackUI)
        .caption("Двигаться за интерфейсом (если вкл. динамическая камера)")
        .hint("Данные о броне танка перемещаются за интерфейсом.");
    add({C::armorPositionLabel, LB, C::armorPage, 24, 112, 170, 13, -1}).caption("Положение на экране (от центра)");
    add({C::armorArcadeLabel, LB, C::armorPage, 72, 128, 37, 13, -1}).caption("Аркада");
    add({C::arcadeX, ED, C::armorPage, 24, 144, 41, 21, 3}).hint(kArmorPositionHint);
    add({C::arcadeY, ED, C::armorPage, 104, 144, 41, 21, 4}).hint(kArmorPositionHint);
    add({C::armorXLabel, LB, C::armorPage, 72, 162, 24, 13, -1}).caption("По Х");
    add({C::armorYLabel, LB, C::armorPage, 152, 162, 24, 13, -1}).caption("По Y");
    add({C::sniperX, ED, C::armorPage, 24, 176, 41, 21, 6}).hint(kArmorPositionHint);
    add({C::sniperY, ED, C::armorPage, 104, 176, 41, 21, 7}).hint(kArmorPositionHint);
    add({C::armorSniperLabel, LB, C::armorPage, 72, 200, 43, 13, -1}).caption("Снайпер");

    // "Статистика"
    add({C::sessionStatistic, CB, C::statisticsPage, 8, 8, 273, 17, 0})
        .switches(S::sessionStatistic)
        .caption("Сессионная статистика (основной выключатель)")
        .hint("Основной выключатель мода сессионной статистики.");
    add({C::skinPreview, ControlKind::Image, C::statisticsPage, 296, 8, 225, 217, -1}).enabled(true);
    add({C::processOnlyStatBattles, CB, C::statisticsPage, 32, 32, 185, 17, 4})
        .switches(S::processOnlyStatBattles)
        .caption("Считать только основные бои")
        .hint("В расчет статистики идут только основные бои. Эвентовые и прочие в статистику не входят.");
    add({C::statBySession, CB, C::statisticsPage, 32, 56, 225, 17, 5})
        .switches(S::statBySession)
        .caption("Хранить бои только за текущую сессию")
        .hint("Вести статистику только за текущую сессию игры.");
    add({C::autoReset, CB, C::statisticsPage, 32, 80, 161, 17, 1})
        .switches(S::autoReset)
        .caption("Автообнуление статистики")
        .hint("Автоматическое обнуление статистики . Статистика будет обнуляться  с определенным интервалом.");
    add({C::daysToBeSaved, ED, C::statisticsPage, 32, 104, 33, 21, 2})
        .hint("Количество дней, в течении которых будет рассчитываться и храниться статистика игрока в клиенте.");
    add({C::daysToBeSavedLabel, LB, C::statisticsPage, 72, 112, 172, 13, -1})
        .caption("Сколько дней хранить статистику");
    add({C::hourOffset, DD, C::statisticsPage, 32, 136, 41, 21, 3})
        .items(numberItems(0, 23))
        .selected(0)
        .hint("В каком часы будет происходить обнуление статистики.");
    add({C::hourOffsetLabel, LB, C::statisticsPage, 80, 144, 170, 13, -1}).caption("Время обновления статистики, ч.");
    add({C::debugButton, CB, C::statisticsPage, 32, 168, 265, 17, 6})
        .switches(S::debugButton)
        .caption("Отображать кнопку перезагрузки статистики ")
        .hint("Отображать или не отображать кнопку перезагрузки всего мода в ангаре.");
    add({C::skinLoader, DD, C::statisticsPage, 32, 192, 97, 21, 7});
    add({C::skinLabel, LB, C::statisticsPage, 136, 196, 85, 13, -1}).caption("Скин статистики");

    std::vector<ControlEntry> table;
    table.reserve(rows.size());
    for (Row &row : rows)
        table.push_back(std::move(row.entry));
    return table;
}

} // namespace

QString controlName(ControlId id)
{
    static const char *const names[] = {
#define ZARN_CONTROL_NAME(name) #name,
        ZARN_CONTROL_IDS(ZARN_CONTROL_NAME)
#undef ZARN_CONTROL_NAME
    };
    return QString::fromLatin1(names[static_cast<size_t>(id)]);
}

const std::vector<ControlEntry> &controlTable()
{
    static const std::vector<ControlEntry> table = buildTable();
    return table;
}

const ControlEntry &controlEntry(ControlId id)
{
    static const std::array<const ControlEntry *, kControlCount> index = [] {
        std::array<const ControlEntry *, kControlCount> byId {};
        for (const ControlEntry &entry : controlTable())
            byId[static_cast<size_t>(entry.id)] = &entry;
        return byId;
    }();
    return *index[static_cast<size_t>(id)];
}

const ControlEntry *switchCheckBox(Setting setting)
{
    static const std::array<const ControlEntry *, kSettingsInTable> index = [] {
        std::array<const ControlEntry *, kSettingsInTable> bySetting {};
        for (const ControlEntry &entry : controlTable()) {
            if (entry.switchedSetting)
                bySetting[static_cast<size_t>(*entry.switchedSetting)] = &entry;
        }
        return bySetting;
    }();
    return index[static_cast<size_t>(setting)];
}

} // namespace zarn
