#include "settings/ControlTable.h"

#include <unordered_map>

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
const QString folderNotFound = QString::fromUtf8("Папка не найдена");
const QString folderDialogTitle = QString::fromUtf8("Ищем папку \"Мир танков\"");
const QString installDone = QString::fromUtf8("Модификация установлена.");
const QString installCopyFailed = QString::fromUtf8("Ошибка при копировании папки.");
const QString installCleanupFailed = QString::fromUtf8("Ошибка: папка не удалена.");
const QString signature = QString::fromUtf8("Настройка ZARN — редактор настроек модпака zarn");
const QString saveProfileItem = QString::fromUtf8("Сохранить профиль настроек…");
const QString loadProfileItem = QString::fromUtf8("Загрузить профиль настроек…");
const QString carryOverQuestion = QString::fromUtf8("Перенести ваши прежние настройки в новую версию модификации?");
const QString yes = QString::fromUtf8("Да");
const QString no = QString::fromUtf8("Нет");
const QString settingsCarried = QString::fromUtf8("Перенесено настроек: %1.");
const QString settingsNotCarried = QString::fromUtf8("Не удалось перенести:");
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

// Compact row builders; geometry always comes as left, top, width, height.
struct Row {
    ControlEntry entry;
    Row(const char *name, ControlKind kind, const char *parent, int x, int y, int w, int h, int tabOrder)
    {
        entry.name = QString::fromLatin1(name);
        entry.kind = kind;
        entry.parent = QString::fromLatin1(parent);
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
    Row &tag(int value)
    {
        entry.tag = value;
        return *this;
    }
};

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
    add({"Label5", LB, "", 8, 0, 126, 13, -1}).caption("Выберите папку с игрой:");
    add({"edSelected", ED, "", 8, 16, 273, 21, 4}).text("C:\\Games\\World_of_Tanks\\");
    add({"BitBtn1", ControlKind::PictureButton, "", 288, 16, 25, 25, 5});
    add({"Label11", LB, "", 8, 40, 100, 13, -1}).caption("Версия клиента:").bold();
    add({"verciy", LB, "", 112, 40, 59, 13, -1}).caption("0.9.15.0.1").bold();
    add({"Button3", ControlKind::Button, "", 176, 40, 137, 25, 8}).caption("Установить Zarn");
    add({"Button1", ControlKind::Button, "", 8, 72, 305, 25, 0}).caption("Считать данные");
    add({"memo2", ControlKind::Memo, "", 8, 104, 305, 97, 6}).text(texts::initialHelp);
    add({"Button2", ControlKind::Button, "", 8, 208, 305, 25, 7}).caption("Сброс всего без сохранения");
    add({"btnsav", ControlKind::Button, "", 8, 232, 305, 25, 2}).caption("Сохранить изменения").enabled(false);
    add({"Memo1", ControlKind::Memo, "", 0, 256, 854, 34, 1}).readOnly();
    add({"Panel1", ControlKind::Panel, "", 0, 256, 857, 33, -1})
        .bold()
        .hint("Щелкните правой кнопкой мыши, чтобы сохранить или загрузить профиль настроек, вернуть "
              "значения модификации по умолчанию или перенести настройки из резервной копии.");
    add({"Memo3", ControlKind::Memo, "", 0, 344, 857, 137, -1});
    add({"PageControl1", ControlKind::PageControl, "", 320, 0, 534, 256, 3});

    const char *const pages[][2] = {
        {"TabSheet1", "Зум и прицел"},
        {"TabSheet2", "Чат в бою"},
        {"TabSheet3", "Панель игрока"},
        {"TabSheet4", "Камера в бою"},
        {"TabSheet5", "Ангар"},
        {"TabSheet6", "Экран загрузки"},
        {"TabSheet7", "Броня"},
        {"TabSheet8", "Статистика"},
    };
    for (int i = 0; i < 8; ++i)
        add({pages[i][0], ControlKind::TabSheet, "PageControl1", 0, 0, 0, 0, i}).caption(pages[i][1]).enabled(true);

    // "Зум и прицел"
    add({"scrollSensitivity", CB, "TabSheet1", 8, 8, 185, 17, 0})
        .caption("Прокрутка колесиком мыши")
        .hint("Включение перехода в снайперский режим колесиком мыши.");
    add({"arcadeScroll", DD, "TabSheet1", 184, 8, 41, 21, 22})
        .items(numberItems(1, 9))
        .hint("Чувствительность прокрутки мыши");
    add({"zoomDistance", CB, "TabSheet1", 240, 8, 289, 17, 24})
        .caption("Отдаление камеры в бою (\"Командирская камера\")")
        .hint(kDistanceHint);
    add({"Label1", LB, "TabSheet1", 288, 24, 88, 13, -1}).caption("Аркадный режим");
    add({"zoomX", CB, "TabSheet1", 8, 28, 129, 17, 21})
        .caption("Зум и его кратность")
        .hint(
            "Включает или отключает использование более сильного зума, чем в игре.Минимальное количество шагов 4, максимальное количество ступеней 20. Максимальная кратность зума 60. Задавать значения надо в окошках слева на право и с верху вниз. Значения задаются только цифровые и положительные.");
    add({"Edit1", ED, "TabSheet1", 264, 40, 49, 21, 25}).hint(kDistanceHint);
    add({"Edit2", ED, "TabSheet1", 352, 40, 41, 21, 26}).hint(kDistanceHint);
    add({"Label3", LB, "TabSheet1", 240, 56, 17, 13, -1}).caption("Min");
    add({"Label4", LB, "TabSheet1", 400, 56, 20, 13, -1}).caption("Max");
    add({"Edit3", ED, "TabSheet1", 264, 64, 49, 21, 27}).hint(kDistanceHint);
    add({"Edit4", ED, "TabSheet1", 352, 64, 41, 21, 28}).hint(kDistanceHint);
    add({"Label2", LB, "TabSheet1", 272, 88, 121, 13, -1}).caption("Артиллерийский режим");
    add({"noBinoculars", CB, "TabSheet1", 8, 152, 289, 17, 29})
        .caption("Отключение затемнения  в снайперском прицеле.")
        .hint("Включить для отключения затемнения и \"зелени\" прицела в снайперском режиме.")
        .noTooltip();
    add({"zoomIndicator", CB, "TabSheet1", 8, 176, 185, 17, 23})
        .caption("Отображение индикатора зума")
        .hint("Если Ваш прицел не отображает кратность зума в снайперском прицеле, то включите данную функцию.");
    add({"defaultZoom", CB, "TabSheet1", 8, 200, 153, 17, 31})
        .caption("Стартовое значение зума")
        .hint("Постоянное значение зума при входе в снайперский режим.");
    add({"defaultZoomValue", ED, "TabSheet1", 168, 200, 41, 21, 30})
        .hint("Стартовое значение зума. Задается любое значение из выбранных параметров зума ");
    for (int n = 1; n <= 20; ++n) {
        const int row = (n - 1) / 5, column = (n - 1) % 5;
        const QByteArray name = "zoomXSteps" + QByteArray::number(n);
        add({name.constData(), ED, "TabSheet1", 8 + 32 * column, 48 + 24 * row, 25, 21, n}).hint(kZoomStepHint).tag(n);
    }

    // "Чат в бою"
    add({"battleChat", CB, "TabSheet2", 8, 8, 249, 17, 0})
        .caption("Игровой чат в бою (основной выключатель)")
        .hint(
            "Основной выключатель  фильтров чата в бою. Обязательно надо включить, если Вы хотите использовать или не отображать фильтры или информер  о прошлом бое.");
    add({"cleaner", CB, "TabSheet2", 104, 32, 145, 17, 1})
        .caption("Фильтр игрового чата")
        .hint("Включение фильтра сообщений \"Я в свете!\", \"Не мешай стрелять\" ");
    add({"resultInformer", CB, "TabSheet2", 8, 56, 281, 17, 2})
        .caption("Информер результатов о завершенном бое в чат")
        .hint("Включение/Отключение вывода сообщения о результате прошлого боя в боевой чат.");
    add({"squadFunctional", CB, "TabSheet2", 104, 80, 97, 17, 3}).caption("Для взвода");

    // "Панель игрока"
    add({"battleGui", CB, "TabSheet3", 8, 8, 145, 17, 0})
        .caption(kMainSwitch)
        .hint("Основной выключатель  модификаций интерфейса игрока");
    add({"playersPanelState", DD, "TabSheet3", 32, 32, 70, 21, 1})
        .items({QStringLiteral("none"), QStringLiteral("short"), QStringLiteral("medium"), QStringLiteral("medium2"),
            QStringLiteral("large")})
        .hint(
            "Установка размера  \"ушей\". none - не отображаются; short - саме маленькие; medium - средние; medium2 - вторые средние; large - большие.");
    add({"Label8", LB, "TabSheet3", 112, 36, 77, 13, -1}).caption("Размер \"ушей\"");
    add({"sixthSenseDuration1", DD, "TabSheet3", 32, 56, 41, 21, 2})
        .items(numberItems(0, 9))
        .selected(2)
        .hint("Время отображения лампы засвета. Задается в сек. Десятки можно не задавать.");
    add({"Label6", LB, "TabSheet3", 80, 60, 177, 13, -1}).caption("Время отображения  засвета, сек.");
    add({"sixthSenseDuration2", DD, "TabSheet3", 32, 80, 41, 21, 3})
        .items(numberItems(0, 9))
        .selected(0)
        .hint("Время отображения лампы засвета. Задается в миллисек. Можно не изменять.");
    add({"Label7", LB, "TabSheet3", 80, 84, 223, 13, -1})
        .caption("Время отображения  засвета, десятые сек.")
        .hint("Время отображения лампы засвета. Задается в сек.");
    add({"minimapAnglesFix", CB, "TabSheet3", 32, 104, 241, 17, 4})
        .caption("Отображать УГН для всех видов техники")
        .hint("Отображать/не отображать на миникарте УГН для всех видов техники.");
    add({"hideDynSquadMessages", CB, "TabSheet3", 32, 128, 321, 17, 5})
        .caption("Скрывать сообщения о создании динамических взводов")
        .hint("Скрывать/показывать сообщения о создании взводов во время боя.");
    add({"showBattleRibbons", CB, "TabSheet3", 32, 152, 193, 17, 6}).caption("Отображать риббоны в реплеях");

    // "Камера в бою"
    add({"cameraOptions", CB, "TabSheet4", 8, 8, 153, 17, 0})
        .caption(kMainSwitch)
        .hint("Основной выключатель настройки поведения динамической камеры.");
    add({"noGlideCamera", CB, "TabSheet4", 24, 32, 113, 17, 1})
        .caption("Инерция камеры")
        .hint("Отключение/включение инерции камеры в бою.");
    add({"noFlashBang", CB, "TabSheet4", 24, 56, 241, 17, 2})
        .caption("Красная вспышка при попадении по Вам")
        .hint("Включение/отключение красной вспышки на экране при попадание по Вам ");
    add({"noShockWave", CB, "TabSheet4", 24, 80, 225, 17, 3})
        .caption("Тряска камеры при попадании по Вам")
        .hint("Включение/отключение тряски камеры при попадании по Вам ");
    add({"heightOffset", ED, "TabSheet4", 24, 104, 33, 21, 4})
        .hint("Смещение камеры по вертикали относительно центра танка  при старте боя.");
    add({"Label9", LB, "TabSheet4", 64, 108, 146, 13, -1}).caption("Стартовое значение камеры");

    // "Ангар"
    add({"hangar", CB, "TabSheet5", 8, 8, 145, 17, 0})
        .caption(kMainSwitch)
        .hint("Основной выключатель ангарных модификаций.");
    add({"loginWindow", CB, "TabSheet5", 280, 8, 241, 17, 6})
        .caption("Окно входа в игру (основной выключатель)")
        .hint("Включение/отключение  модификации окна входа в игру.");
    add({"autoEquip", CB, "TabSheet5", 16, 24, 257, 17, 1})
        .caption("Автосъем/одевание сменного оборудования")
        .hint("Включает/отключает функцию автоматического одевания /снятия всего сменного оборудования в один клик.");
    add({"autoLogin", CB, "TabSheet5", 296, 32, 169, 17, 7})
        .caption("Автоматический вход в игру")
        .hint("Включение/отключение автоматического входа в игру (запоминание логина и пароля).");
    add({"equipKey", DD, "TabSheet5", 16, 48, 65, 21, 2})
        .items({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"),
            QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8")})
        .hint("Назначение \"горячей\" кнопки для функции автосъема/автоодевания оборудования.");
    add({"Label10", LB, "TabSheet5", 88, 52, 90, 13, -1}).caption("\"Горячая\" кнопка");
    add({"saveServer", CB, "TabSheet5", 296, 56, 193, 17, 8})
        .caption("Отключение автовыбора сервера")
        .hint("Отключение/включение автоматического выбора  сервера.");
    add({"messagesCleaner", CB, "TabSheet5", 16, 72, 177, 17, 3})
        .caption("Фильтр сообщений в ангаре")
        .hint("Включает/отключает модуль фильтра сообщений в ангаре.");
    add({"popUpMessages", CB, "TabSheet5", 48, 96, 209, 17, 4})
        .caption("Всплывающие сообщения в ангаре")
        .hint("Отключение всплывающих окон  в ангаре.");
    add({"systemLog", CB, "TabSheet5", 48, 120, 201, 17, 5})
        .caption("Сообщения в системный канал")
        .hint("Отключение системных сообщений  в ангаре.");

    // "Экран загрузки"
    add({"battleLoading", CB, "TabSheet6", 8, 16, 345, 17, 0})
        .caption("Отображать информацию о респауне (основной выключатель)")
        .hint("Основной выключатель отображения места респауна  на экране загрузки боя.");
    add({"changeTitle", CB, "TabSheet6", 64, 32, 385, 17, 1})
        .caption("Изменять информаiтивное сообщение неинформативным заголовком")
        .hint("Изменять вместо информативного сообщения  неинформативный заголовок. ");
    add({"usePlayerPosition", CB, "TabSheet6", 64, 56, 241, 17, 2})
        .caption("Использовать позицию игрока, а не базы")
        .hint("Отображать позицию игрока, а не базы на экране загрузки.");

    // "Броня"
    add({"reducedArmor", CB, "TabSheet7", 8, 16, 289, 17, 0})
        .caption("Приведенная броня танка (основной выключатель)")
        .hint("Основной выключатель модуля отображения брони танка в прицеле.");
    add({"enemysOnly", CB, "TabSheet7", 24, 40, 209, 17, 5})
        .caption("Отображать только для противника")
        .hint("Отображать броню только для противника в прицеле.");
    add({"enable_flash", CB, "TabSheet7", 24, 64, 305, 17, 1})
        .caption("Использовать собственный  flash для вывода данных")
        .hint("использовать  собственные данные  (если установлены).");
    add({"trackUI", CB, "TabSheet7", 24, 88, 345, 17, 2})
        .caption("Двигаться за интерфейсом (если вкл. динамическая камера)")
        .hint("Данные о броне танка перемещаются за интерфейсом.");
    add({"Label12", LB, "TabSheet7", 24, 112, 170, 13, -1}).caption("Положение на экране (от центра)");
    add({"Label15", LB, "TabSheet7", 72, 128, 37, 13, -1}).caption("Аркада");
    add({"arcade1", ED, "TabSheet7", 24, 144, 41, 21, 3}).hint(kArmorPositionHint);
    add({"arcade2", ED, "TabSheet7", 104, 144, 41, 21, 4}).hint(kArmorPositionHint);
    add({"Label13", LB, "TabSheet7", 72, 162, 24, 13, -1}).caption("По Х");
    add({"Label14", LB, "TabSheet7", 152, 162, 24, 13, -1}).caption("По Y");
    add({"sniper1", ED, "TabSheet7", 24, 176, 41, 21, 6}).hint(kArmorPositionHint);
    add({"sniper2", ED, "TabSheet7", 104, 176, 41, 21, 7}).hint(kArmorPositionHint);
    add({"Label16", LB, "TabSheet7", 72, 200, 43, 13, -1}).caption("Снайпер");

    // "Статистика"
    add({"sessionStatistic", CB, "TabSheet8", 8, 8, 273, 17, 0})
        .caption("Сессионная статистика (основной выключатель)")
        .hint("Основной выключатель мода сессионной статистики.");
    add({"Image1", ControlKind::Image, "TabSheet8", 296, 8, 225, 217, -1}).enabled(true);
    add({"processOnlyStatBattles", CB, "TabSheet8", 32, 32, 185, 17, 4})
        .caption("Считать только основные бои")
        .hint("В расчет статистики идут только основные бои. Эвентовые и прочие в статистику не входят.");
    add({"statBySession", CB, "TabSheet8", 32, 56, 225, 17, 5})
        .caption("Хранить бои только за текущую сессию")
        .hint("Вести статистику только за текущую сессию игры.");
    add({"autoReset", CB, "TabSheet8", 32, 80, 161, 17, 1})
        .caption("Автообнуление статистики")
        .hint("Автоматическое обнуление статистики . Статистика будет обнуляться  с определенным интервалом.");
    add({"daysToBeSaved", ED, "TabSheet8", 32, 104, 33, 21, 2})
        .hint("Количество дней, в течении которых будет рассчитываться и храниться статистика игрока в клиенте.");
    add({"Label17", LB, "TabSheet8", 72, 112, 172, 13, -1}).caption("Сколько дней хранить статистику");
    add({"hourOffset", DD, "TabSheet8", 32, 136, 41, 21, 3})
        .items(numberItems(0, 23))
        .selected(0)
        .hint("В каком часы будет происходить обнуление статистики.");
    add({"Label18", LB, "TabSheet8", 80, 144, 170, 13, -1}).caption("Время обновления статистики, ч.");
    add({"debugButton", CB, "TabSheet8", 32, 168, 265, 17, 6})
        .caption("Отображать кнопку перезагрузки статистики ")
        .hint("Отображать или не отображать кнопку перезагрузки всего мода в ангаре.");
    add({"skinLoader", DD, "TabSheet8", 32, 192, 97, 21, 7});
    add({"Label19", LB, "TabSheet8", 136, 196, 85, 13, -1}).caption("Скин статистики");

    std::vector<ControlEntry> table;
    table.reserve(rows.size());
    for (Row &row : rows)
        table.push_back(std::move(row.entry));
    return table;
}

} // namespace

const std::vector<ControlEntry> &controlTable()
{
    static const std::vector<ControlEntry> table = buildTable();
    return table;
}

const ControlEntry *findControlEntry(const QString &name)
{
    static const std::unordered_map<QString, const ControlEntry *> index = [] {
        std::unordered_map<QString, const ControlEntry *> map;
        for (const ControlEntry &entry : controlTable())
            map.emplace(entry.name, &entry);
        return map;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

} // namespace zarn
