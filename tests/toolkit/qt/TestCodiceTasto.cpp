/*
 * Checks the code that CodiceTasto gives for a Qt key event against a table of Qt key, modifiers,
 * typed text and expected number. codice_data fills the table, and Qt Test then runs codice for
 * each row, with a press and a release built from the same values. The expected number stands for
 * a key and not for the character typed, so the characters sharing one key of the Italian keyboard
 * share one code.
 */
#include "CodiceTasto.h"

#include <QKeyEvent>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCodiceTasto : public QObject {
    Q_OBJECT

  private slots:
    void codice_data();
    void codice();
};

// Qt Test finds this slot by its _data suffix, so it must be renamed together with codice. The
// column names and types must match the QFETCH calls there, and each row gives its values in
// column order.
void TestCodiceTasto::codice_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("codice");

    // Declared as KeyboardModifiers, the column's type: Qt Test rejects a row value of another
    // type, and a bare Qt::ControlModifier is a single enum value. Hence the explicit conversions
    // in some rows below.
    const Qt::KeyboardModifiers niente = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers altGr = Qt::GroupSwitchModifier;
    const Qt::KeyboardModifiers tastierino = Qt::KeypadModifier;

    // Letters, whatever the case; Ctrl changes the text, never the code.
    QTest::newRow("a") << int(Qt::Key_A) << niente << "a" << 65;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A" << 65;
    QTest::newRow("z") << int(Qt::Key_Z) << niente << "z" << 90;
    // The text is control character 22, which is 'V' (86) minus 64, so the code has to come from
    // the key and not from the text.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << "\x16" << 86;

    // Top-row digits and their keypad twins.
    QTest::newRow("0") << int(Qt::Key_0) << niente << "0" << 48;
    QTest::newRow("7") << int(Qt::Key_7) << niente << "7" << 55;
    QTest::newRow("9") << int(Qt::Key_9) << niente << "9" << 57;
    // Only the keypad modifier tells these from the top row. A digit gives 96 plus its value here
    // and 48 plus its value there: 7 is 103 against 55.
    QTest::newRow("tastierino 0") << int(Qt::Key_0) << tastierino << "0" << 96;
    QTest::newRow("tastierino 7") << int(Qt::Key_7) << tastierino << "7" << 103;
    QTest::newRow("tastierino 9") << int(Qt::Key_9) << tastierino << "9" << 105;
    // The same holds for the operators: * is 106 here but 187 in the Italian table below, and / is
    // 111 against 55.
    QTest::newRow("tastierino *") << int(Qt::Key_Asterisk) << tastierino << "*" << 106;
    QTest::newRow("tastierino +") << int(Qt::Key_Plus) << tastierino << "+" << 107;
    QTest::newRow("tastierino -") << int(Qt::Key_Minus) << tastierino << "-" << 109;
    QTest::newRow("tastierino .") << int(Qt::Key_Period) << tastierino << "." << 110;
    // Point and comma are one decimal key here, so both give 110; without the keypad modifier they
    // are two keys, 190 and 188.
    QTest::newRow("tastierino ,") << int(Qt::Key_Comma) << tastierino << "," << 110;
    QTest::newRow("tastierino /") << int(Qt::Key_Slash) << tastierino << "/" << 111;
    QTest::newRow("tastierino Invio") << int(Qt::Key_Enter) << tastierino << "\r" << 13;
    // With Num Lock off the keypad moves the cursor like the keys it stands for.
    QTest::newRow("tastierino Fine") << int(Qt::Key_End) << tastierino << "" << 35;
    QTest::newRow("tastierino Canc") << int(Qt::Key_Delete) << tastierino << "" << 46;
    QTest::newRow("tastierino 5 spento") << int(Qt::Key_Clear) << tastierino << "" << 12;

    // Function keys count up from 112, so F12 is 112 + 11 = 123 and F24 is 112 + 23 = 135.
    QTest::newRow("F1") << int(Qt::Key_F1) << niente << "" << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << niente << "" << 123;
    QTest::newRow("F24") << int(Qt::Key_F24) << niente << "" << 135;

    // Editing, navigation and modifier keys.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << niente << "\b" << 8;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << niente << "\t" << 9;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, which must still give Tab's 9.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "" << 9;
    QTest::newRow("Invio") << int(Qt::Key_Return) << niente << "\r" << 13;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << "" << 16;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier)
                          << "" << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << "" << 18;
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << niente << "" << 18;
    QTest::newRow("Pausa") << int(Qt::Key_Pause) << niente << "" << 19;
    QTest::newRow("Bloc Maiusc") << int(Qt::Key_CapsLock) << niente << "" << 20;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << niente << "\x1b" << 27;
    QTest::newRow("Spazio") << int(Qt::Key_Space) << niente << " " << 32;
    QTest::newRow("Pag su") << int(Qt::Key_PageUp) << niente << "" << 33;
    QTest::newRow("Pag giu") << int(Qt::Key_PageDown) << niente << "" << 34;
    QTest::newRow("Fine") << int(Qt::Key_End) << niente << "" << 35;
    QTest::newRow("Inizio") << int(Qt::Key_Home) << niente << "" << 36;
    // The arrows' 37 to 40 are also the character codes of % & ' and (, so a character code must
    // not be passed off as a key code: % gives 53 below.
    QTest::newRow("Sinistra") << int(Qt::Key_Left) << niente << "" << 37;
    QTest::newRow("Su") << int(Qt::Key_Up) << niente << "" << 38;
    QTest::newRow("Destra") << int(Qt::Key_Right) << niente << "" << 39;
    QTest::newRow("Giu") << int(Qt::Key_Down) << niente << "" << 40;
    QTest::newRow("Stamp") << int(Qt::Key_Print) << niente << "" << 44;
    QTest::newRow("Ins") << int(Qt::Key_Insert) << niente << "" << 45;
    // Delete carries the text 0x7f here and none in the keypad row above; both give 46.
    QTest::newRow("Canc") << int(Qt::Key_Delete) << niente << "\x7f" << 46;
    // Key_Meta does not say which side was pressed and shares 91 with the left key; 92 needs
    // Key_Super_R.
    QTest::newRow("Meta") << int(Qt::Key_Meta) << Qt::KeyboardModifiers(Qt::MetaModifier) << ""
                          << 91;
    QTest::newRow("Windows sinistro") << int(Qt::Key_Super_L) << niente << "" << 91;
    QTest::newRow("Windows destro") << int(Qt::Key_Super_R) << niente << "" << 92;
    QTest::newRow("Menu") << int(Qt::Key_Menu) << niente << "" << 93;
    QTest::newRow("Bloc Num") << int(Qt::Key_NumLock) << niente << "" << 144;
    QTest::newRow("Bloc Scorr") << int(Qt::Key_ScrollLock) << niente << "" << 145;

    // Every character of one key of the Italian keyboard gives that key's code: plain,
    // shifted and with AltGr.
    struct Carattere {
        const char *nome;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        const char16_t *testo;
        int codice;
    };
    // Rows with the same code are one key at different shift levels: è, é, [ and { all give 186.
    // Capital È comes without Shift, as Caps Lock types it, and must not change the code. A
    // shifted digit gives the digit's code, so = over 0 gives 48. The euro's key value is its
    // Unicode code point.
    const Carattere italiani[] = {
        {"è", Qt::Key_Egrave, niente, u"è", 186},
        {"é", Qt::Key_Eacute, shift, u"é", 186},
        {"[", Qt::Key_BracketLeft, altGr, u"[", 186},
        {"{", Qt::Key_BraceLeft, altGr | shift, u"{", 186},
        {"+", Qt::Key_Plus, niente, u"+", 187},
        {"*", Qt::Key_Asterisk, shift, u"*", 187},
        {"]", Qt::Key_BracketRight, altGr, u"]", 187},
        {"}", Qt::Key_BraceRight, altGr | shift, u"}", 187},
        {",", Qt::Key_Comma, niente, u",", 188},
        {";", Qt::Key_Semicolon, shift, u";", 188},
        {"-", Qt::Key_Minus, niente, u"-", 189},
        {"_", Qt::Key_Underscore, shift, u"_", 189},
        {".", Qt::Key_Period, niente, u".", 190},
        {":", Qt::Key_Colon, shift, u":", 190},
        {"ù", Qt::Key_Ugrave, niente, u"ù", 191},
        {"§", Qt::Key_section, shift, u"§", 191},
        {"ò", Qt::Key_Ograve, niente, u"ò", 192},
        {"ç", Qt::Key_Ccedilla, shift, u"ç", 192},
        {"@", Qt::Key_At, altGr, u"@", 192},
        {"'", Qt::Key_Apostrophe, niente, u"'", 219},
        {"?", Qt::Key_Question, shift, u"?", 219},
        {"\\", Qt::Key_Backslash, niente, u"\\", 220},
        {"|", Qt::Key_Bar, shift, u"|", 220},
        {"ì", Qt::Key_Igrave, niente, u"ì", 221},
        {"^", Qt::Key_AsciiCircum, shift, u"^", 221},
        {"à", Qt::Key_Agrave, niente, u"à", 222},
        {"°", Qt::Key_degree, shift, u"°", 222},
        {"#", Qt::Key_NumberSign, altGr, u"#", 222},
        {"<", Qt::Key_Less, niente, u"<", 226},
        {">", Qt::Key_Greater, shift, u">", 226},
        {"È con Bloc Maiusc", Qt::Key_Egrave, niente, u"È", 186},
        // The shifted top row, and the euro on E.
        {"!", Qt::Key_Exclam, shift, u"!", 49},
        {"\"", Qt::Key_QuoteDbl, shift, u"\"", 50},
        {"£", Qt::Key_sterling, shift, u"£", 51},
        {"$", Qt::Key_Dollar, shift, u"$", 52},
        {"%", Qt::Key_Percent, shift, u"%", 53},
        {"&", Qt::Key_Ampersand, shift, u"&", 54},
        {"/", Qt::Key_Slash, shift, u"/", 55},
        {"(", Qt::Key_ParenLeft, shift, u"(", 56},
        {")", Qt::Key_ParenRight, shift, u")", 57},
        {"=", Qt::Key_Equal, shift, u"=", 48},
        {"€", Qt::Key(0x20ac), altGr, u"€", 69},
        // Not on the Italian keyboard: the US key that types them.
        {"`", Qt::Key_QuoteLeft, niente, u"`", 192},
        {"~", Qt::Key_AsciiTilde, shift, u"~", 192},
    };
    for (const auto &c : italiani)
        QTest::newRow(c.nome) << int(c.tasto) << c.modificatori << QString::fromUtf16(c.testo)
                              << c.codice;

    // A key Qt could not name is known by the character it typed.
    QTest::newRow("solo testo è") << 0 << niente << u"è"_s << 186;
    // Key_unknown is treated like 0: the text decides, and ò gives the same 192 as its named key.
    QTest::newRow("solo testo ò") << int(Qt::Key_unknown) << niente << u"ò"_s << 192;
    // Lower-case x is character 120, but the code is 88, that of the capital, as for named
    // letters.
    QTest::newRow("solo testo x") << 0 << niente << "x" << 88;
    QTest::newRow("solo testo 4") << 0 << niente << "4" << 52;
    // The modifier counts even when only the text is known: 96 + 4 = 100, not 48 + 4 = 52.
    QTest::newRow("solo testo 4 tastierino") << 0 << tastierino << "4" << 100;

    // Keys with no code.
    QTest::newRow("Volume su") << int(Qt::Key_VolumeUp) << niente << "" << 0;
    QTest::newRow("sconosciuto") << int(Qt::Key_unknown) << niente << "" << 0;
    QTest::newRow("nessun tasto") << 0 << niente << "" << 0;
    // A key with a name and a character still gives 0 when the layouts covered here have no place
    // for it.
    QTest::newRow("ñ, di un'altra tastiera") << int(Qt::Key_Ntilde) << niente << u"ñ"_s << 0;
    // Only a single character can stand for a key; two give 0, not the code of the first.
    QTest::newRow("testo di due caratteri") << 0 << niente << "ab" << 0;
}

void TestCodiceTasto::codice() {
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(QString, testo);
    QFETCH(int, codice);

    // A key-up must carry the same code as its key-down, or the two could not be paired.
    for (const auto tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        const QKeyEvent evento(tipo, tasto, modificatori, testo);
        // QCOMPARE returns from the function on a mismatch, so when the press fails the release is
        // not checked.
        QCOMPARE(int(CodiceTasto(evento)), codice);
    }
}

// This main creates no application object, which is enough for events built by hand; a test using
// widgets would need another macro.
QTEST_APPLESS_MAIN(TestCodiceTasto)
#include "TestCodiceTasto.moc"
