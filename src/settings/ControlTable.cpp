#include "settings/ControlTable.h"

#include <algorithm>
#include <array>
#include <map>

namespace zarn {

namespace texts {
const QString windowCaption = QString::fromUtf8("Настройка ZARN");
const QString initialHelp = QString::fromUtf8(
    "Справка по компонентам.\nДублируется наведением курсора на компонент и \nудержанием над ним на 1 сек ");
const QString tabChangeHelp = QString::fromUtf8(
    "Справка по компонентам\nДублируется наведением курсора на компонент и удержанием над ним 1 сек.");
const QString loadedHelp = QString::fromUtf8("Справка по компонентам");
const QString resetHelp = QString::fromUtf8(
    "Справка по компонентам. Дублируется наведением курсора на компонент и удержанием над ним на 1 сек ");
const QString modNotFound = QString::fromUtf8("Модификация не найдена. Проверьте правильность пути.");
const QString extendedModRefused = QString::fromUtf8("Расширенный мод в данный момент не поддерживается.");
const QString dataSaved = QString::fromUtf8("Данные перезаписаны.");
const QString documentFolderNote = QString::fromUtf8("Папка, из которой считаны эти данные: «%1».");
const QString skinLoaderMissing = QString::fromUtf8(
    "Не найден файл «%1».\nБез него скин выбрать нельзя; остальные настройки можно изменить и сохранить.");
const QString configGoneAtSave = QString::fromUtf8("Файла «%1» больше нет. Ничего не записано.");
const QString skinLoaderGoneAtSave
    = QString::fromUtf8("Файл «%1» записан.\nФайла «%2» больше нет, поэтому выбранный скин не записан.");
const QString settingsNotWritten = QString::fromUtf8("Не записано (в поле нет числа, осталось прежнее значение):");
const QString configFileEmpty = QString::fromUtf8("Файл настроек пуст: «%1». Настройки не считаны.");
const QString configWithoutSettings
    = QString::fromUtf8("В файле «%1» нет ни одной настройки модификации. Настройки не считаны.");
const QString valueUnreadable
    = QString::fromUtf8("Не удалось прочитать настройку «%1»: значение в строке %3 файла «%2» "
                        "записано в виде, которого программа не понимает. Настройки не считаны.");
const QString folderNotFound = QString::fromUtf8("Папка не найдена");
const QString folderDialogTitle = QString::fromUtf8("Ищем папку \"Мир танков\"");
const QString installDone = QString::fromUtf8("Модификация установлена.");
const QString installCopyFailed = QString::fromUtf8("Ошибка при копировании папки.");
const QString installCleanupFailed = QString::fromUtf8("Ошибка: папка не удалена.");
const QString installFolderMissing = folderNotFound + QString::fromUtf8(": «%1». Модификация не установлена.");
const QString installFolderEmpty = QString::fromUtf8("Папка с игрой не указана. Модификация не установлена.");
const QString installWithoutGameQuestion = QString::fromUtf8(
    "В папке «%1» нет папки res_mods: похоже, это не папка с игрой.\nВсё равно установить модификацию в неё?");
const QString gameSearchItem = QString::fromUtf8("Найти папку с игрой…");
const QString gameSearchBusy = QString::fromUtf8("Ищем папку с игрой…");
const QString gameSearchFoundNothing
    = QString::fromUtf8("Папка с игрой не найдена. Укажите её в поле «Выберите папку с игрой:» или кнопкой с папкой.");
const QString gameSearchChoiceTitle = QString::fromUtf8("Найденные папки с игрой");
const QString gameFolderColumn = QString::fromUtf8("Папка");
const QString gameFoundInColumn = QString::fromUtf8("Где найдена");
const QString gameModColumn = QString::fromUtf8("Модификация");
const QString gameChooseButton = QString::fromUtf8("Выбрать");
const QString gameWithMod = QString::fromUtf8("установлена");
const QString gameWithoutMod = QString::fromUtf8("не установлена");
const QString gameFoundWithMod
    = QString::fromUtf8("Найдена папка с игрой и модификацией:\n%1\nНажмите «Считать данные».");
const QString gameFoundWithoutMod
    = QString::fromUtf8("Найдена папка с игрой:\n%1\nМодификация в ней не установлена: нажмите «Установить Zarn».");
const QString gamesFoundChoose = QString::fromUtf8("Найдено папок с игрой: %1. Выберите нужную: правый щелчок по "
                                                   "нижней панели, «Найти папку с игрой…».");
const QString gameSearchIncomplete
    = QString::fromUtf8("Поиск неполный, не до конца просмотрено: %1. Папка с игрой может быть и там.");
const QString gameSourceCutOff
    = QString::fromUtf8("источник «%1» просмотрен не до конца, папка с игрой может быть и там");
const QString noSuchSetting = QString::fromUtf8("нет настройки с таким именем");
const QString signature = QString::fromUtf8("Настройка ZARN — редактор настроек модпака zarn");
const QString saveProfileItem = QString::fromUtf8("Сохранить профиль настроек…");
const QString loadProfileItem = QString::fromUtf8("Загрузить профиль настроек…");
const QString carryOverQuestion = QString::fromUtf8("Перенести ваши прежние настройки в новую версию модификации?");
const QString yes = QString::fromUtf8("Да");
const QString no = QString::fromUtf8("Нет");
const QString settingsCarried = QString::fromUtf8("Перенесено настроек: %1.");
const QString settingsNotCarried = QString::fromUtf8("Не удалось перенести:");
const QString modPackMissing = QString::fromUtf8("В программе нет архива модификации.");
const QString notSavedYet
    = QString::fromUtf8("Изменения пока только в окне: в файлы они попадут после «Сохранить изменения».");
const QString profileSaved = QString::fromUtf8("Профиль настроек сохранён: «%1».");
const QString profileLeftOut = QString::fromUtf8("Не вошли в профиль:");
const QString needsReadHint = QString::fromUtf8("Сначала нажмите «Считать данные».");
const QString noBackupHint = QString::fromUtf8("Резервных копий mod_zarn.json.bak и skinLoader.json.bak нет.");
const QString cancel = QString::fromUtf8("Отмена");
const QString configChangedOnDisk = QString::fromUtf8(
    "Файл mod_zarn.json изменён другой программой после чтения. Записать поверх него ваши изменения?");
const QString skinLoaderChangedOnDisk = QString::fromUtf8(
    "Файл skinLoader.json изменён другой программой после чтения. Записать поверх него ваши изменения?");
const QString saveChangesQuestion = QString::fromUtf8("Сохранить изменения в mod_zarn.json?");
const QString moreChanges = QString::fromUtf8("и ещё %1");
const QString switchedOn = QString::fromUtf8("вкл.");
const QString switchedOff = QString::fromUtf8("выкл.");
const QString packDefaultsItem = QString::fromUtf8("Вернуть значения модификации по умолчанию…");
const QString backupSettingsItem = QString::fromUtf8("Перенести настройки из резервной копии…");
const QString packDefaultsQuestion = QString::fromUtf8("Вернуть значения модификации по умолчанию?");
const QString backupSettingsQuestion = QString::fromUtf8("Перенести настройки из резервной копии?");
} // namespace texts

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

std::vector<ControlId> zoomStepControls()
{
    std::vector<ControlId> steps;
    for (int n = 1; n <= kZoomSteps; ++n)
        steps.push_back(zoomStepControl(n));
    return steps;
}

const char *const kDistanceHint
    = "Параметры минимального и максимального \"отлета \" камеры в аркадном  режиме и режиме арты. Задаются параметры от 1 до 400";
const char *const kZoomStepHint
    = "Значения задаются только  целыми числами, по возрастанию. Переключение между окнами производится по табу или мышкой";
const char *const kArmorPositionHint
    = "Положение на экране данных о приведенной броне. Только для аркадного и снайперского режимов. Отсчет от центра экрана.";
const char *const kMainSwitch = "Основной выключатель";

// The window's own controls in their tab order, the read button first.
const ControlId kWindowTabOrder[] = {ControlId::readButton, ControlId::focusSink, ControlId::saveButton,
    ControlId::settingsPages, ControlId::gameFolderEdit, ControlId::browseFolderButton, ControlId::helpBox,
    ControlId::resetButton, ControlId::installButton};

// One row of the control table as the rows file writes it: each method sets one fact.
struct Row {
    ControlEntry entry;
    bool takesFocus = true;
    std::vector<ControlId> childTabOrder; // the parent's own order of its children, if it gives one

    Row(ControlId id, ControlKind kind, std::optional<ControlId> parent)
    {
        entry.id = id;
        entry.name = controlName(id);
        entry.kind = kind;
        entry.parentId = parent;
        // Everything on a tab page starts disabled; the left column starts enabled.
        entry.startsEnabled = !entry.onTabPage();
        takesFocus = kind != ControlKind::Label && kind != ControlKind::Image && kind != ControlKind::Panel;
    }
    Row &at(int x, int y, int width, int height)
    {
        entry.x = x;
        entry.y = y;
        entry.width = width;
        entry.height = height;
        return *this;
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
    Row &outOfTabOrder()
    {
        takesFocus = false;
        return *this;
    }
    // The tab order of the parent's children, from lists joined one after the other.
    Row &tabOrder(std::initializer_list<std::vector<ControlId>> pieces)
    {
        for (const std::vector<ControlId> &piece : pieces)
            childTabOrder.insert(childTabOrder.end(), piece.begin(), piece.end());
        return *this;
    }
    // A control that edits a setting, or one part of its value.
    Row &edits(Setting setting, ValuePart part = ValuePart::Whole)
    {
        entry.setting = setting;
        entry.part = part;
        return *this;
    }
    // A check box that switches a setting on and off.
    Row &switches(Setting setting) { return edits(setting); }
    Row &enabledBy(ControlId master)
    {
        entry.master = master;
        return *this;
    }
    Row &helpOn(unsigned events)
    {
        entry.helpOn = events;
        return *this;
    }
    Row &helpFrom(ControlId control)
    {
        entry.helpFrom = control;
        return *this;
    }
    Row &names(std::vector<Setting> settings)
    {
        entry.names = std::move(settings);
        return *this;
    }
    Row &onReset(ResetRule rule)
    {
        entry.reset = rule;
        return *this;
    }
    // Zoom step n: five edits to a line, a line under the zoom switch, which enables them and whose
    // hint they show when clicked into.
    Row &zoomStep(int n)
    {
        const int line = (n - 1) / 5, column = (n - 1) % 5;
        at(8 + 32 * column, 48 + 24 * line, 25, 21);
        hint(kZoomStepHint);
        edits(Setting::zoomXSteps, ValuePart::Step);
        entry.step = n;
        return enabledBy(ControlId::zoomX).helpOn(Help::onClick).helpFrom(ControlId::zoomX);
    }
};

// Numbers each parent's children in its tab order: the order its row gives, else the rows' own.
void numberTabOrder(std::vector<Row> &rows)
{
    std::map<std::optional<ControlId>, std::vector<ControlId>> orders;
    orders[std::nullopt].assign(std::begin(kWindowTabOrder), std::end(kWindowTabOrder));
    for (const Row &row : rows)
        if (!row.childTabOrder.empty())
            orders[row.entry.id] = row.childTabOrder;
    std::map<std::optional<ControlId>, int> next;
    for (Row &row : rows) {
        if (!row.takesFocus)
            continue;
        const auto order = orders.find(row.entry.parentId);
        if (order == orders.end()) {
            row.entry.tabOrder = next[row.entry.parentId]++;
            continue;
        }
        // A control its parent's order leaves out comes after the ones it names.
        const auto place = std::find(order->second.begin(), order->second.end(), row.entry.id);
        row.entry.tabOrder = static_cast<int>(place - order->second.begin());
        if (place == order->second.end())
            row.entry.tabOrder += next[row.entry.parentId]++;
    }
}

std::vector<ControlEntry> buildTable()
{
    std::vector<Row> rows;
    std::optional<ControlId> parent;
#define ZARN_PARENT(name) parent = ControlId::name;
#define ZARN_CONTROL(name, kind, ...) rows.push_back(Row(ControlId::name, ControlKind::kind, parent) __VA_ARGS__);
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
    numberTabOrder(rows);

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
#define ZARN_PARENT(parent)
#define ZARN_CONTROL(name, kind, ...) #name,
#include "settings/ControlRows.def"
#undef ZARN_CONTROL
#undef ZARN_PARENT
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
    return controlTable()[static_cast<size_t>(id)];
}

const ControlEntry *switchCheckBox(Setting setting)
{
    static const std::array<const ControlEntry *, kSettingsInTable> index = [] {
        std::array<const ControlEntry *, kSettingsInTable> bySetting {};
        for (const ControlEntry &entry : controlTable()) {
            if (entry.kind == ControlKind::CheckBox && entry.setting)
                bySetting[static_cast<size_t>(*entry.setting)] = &entry;
        }
        return bySetting;
    }();
    return index[static_cast<size_t>(setting)];
}

} // namespace zarn
