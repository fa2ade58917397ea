#include "support/osa_script_table.h"

#include <QtTest>

// Lists and records: elements, ranges, changes in place, sharing and copying.
class TestOsaLangLists : public QObject {
    Q_OBJECT

private slots:
    void scripts_data()
    {
        add_osa_script_columns();
        const QString l = "set L to {10, 20, 30, 40}\n";
        add_osa_row("item", l + "item 2 of L", "20");
        add_osa_row("negative item", l + "item -2 of L", "30");
        add_osa_row("range", l + "items 2 thru 3 of L", "20, 30");
        add_osa_row("negative range", "items -2 thru -1 of {1, 2, 3}", "2, 3");
        add_osa_row("reversed range", l + "items 3 thru 2 of L", "20, 30");
        // A class range of a list is the list's items of that class, never one text.
        add_osa_row("text range of a list", "text 2 thru 4 of characters of \"héllo\"", "é, l, l");
        add_osa_row("text range of mixed items", "count text 1 thru 2 of {1, \"a\", \"b\"}", "2");
        add_osa_row("first and last", l + "{first item of L, last item of L}", "10, 40");
        add_osa_row("ordinal", l + "third item of L", "30");
        add_osa_row("middle", l + "middle item of L", "20");
        add_osa_row("some item is in the list", l + "(some item of L) is in L", "true");
        add_osa_row("count", l + "count of L", "4");
        add_osa_row("the before parentheses", l + "{the (count of L), (the (item 1 of L)) + 1}", "4, 11");
        add_osa_row("count items", l + "count items of L", "4");
        add_osa_row("length", l + "length of L", "4");
        add_osa_row("possessive item", l + "L's item 1", "10");
        add_osa_row("rest", l + "rest of L", "20, 30, 40");
        add_osa_row("reverse", l + "reverse of L", "40, 30, 20, 10");
        add_osa_row("set end", l + "set end of L to 50\nL", "10, 20, 30, 40, 50");
        add_osa_row("set beginning", l + "set beginning of L to 0\nitem 1 of L", "0");
        add_osa_row("set item", l + "set item 2 of L to 99\nL", "10, 99, 30, 40");
        add_osa_row("set last item", l + "set last item of L to 1\nL", "10, 20, 30, 1");
        add_osa_row("set shares", "set a to {1}\nset b to a\nset end of b to 2\na", "1, 2");
        add_osa_row("copy duplicates", "set a to {1}\ncopy a to b\nset end of b to 2\na", "1");
        // A list put into itself is put in as a copy: one that contained itself could never be
        // printed, compared or freed.
        add_osa_row("list set into itself", "set L to {5, 3}\nset item 1 of L to L\nL", "5, 3, 3");
        add_osa_row("list appended to itself", "set L to {5, 3}\nset end of L to L\n{count of L, L = L}", "3, true");
        add_osa_row("list joined into itself", "set L to {1}\nset L to L & {L}\nL", "1, 1");
        add_osa_row("list put into a list it holds", "set M to {1}\nset L to {M}\nset item 1 of M to L\nM", "1");
        add_osa_row("record field set to the record", "set r to {a:1}\nset a of r to r\nr", "a:a:1");
        add_osa_row("grow by concatenation", "set L to {}\nrepeat with i from 1 to 3\nset L to L & {i}\nend repeat\nL",
                    "1, 2, 3");
        add_osa_row("concatenation keeps the old list", "set a to {1}\nset b to a\nset a to a & {2}\nb", "1");
        add_osa_row("remove an item", l + "set L to (items 1 thru 1 of L) & (items 3 thru -1 of L)\nL", "10, 30, 40");
        add_osa_row("multiple assignment", "set {a, b} to {1, 2}\nset {a, b} to {b, a}\n{a, b}", "2, 1");
        add_osa_row("repeat with in", "set t to 0\nrepeat with x in {1, 2, 3}\nset t to t + x\nend repeat\nt", "6");
        add_osa_row("contents of a reference", "set L to {1, 2}\nrepeat with x in L\nset contents of x to x * 10\nend repeat\nL",
                    "10, 20");
        add_osa_row("list contains a list", "{1, 2, 3} contains {2, 3}", "true");
        add_osa_row("list starts with", "{1, 2, 3} starts with 1", "true");
        add_osa_row("every integer", "every integer of {1, \"a\", 2}", "1, 2");
        add_osa_row("list equality", "{1, \"A\"} = {1, \"a\"}", "true");
        add_osa_row("class of list", "class of {}", "list");
        add_osa_row("item out of range", "item 3 of {1, 2}", "", 1,
                    "0:16: execution error: Can’t get item 3 of \\{1, 2\\}\\. \\(-1728\\)");
        add_osa_row("item zero", "item 0 of {1}", "", 1, "\\(-1728\\)");
        add_osa_row("huge index", "item 1.0E+9 of {1}", "", 1, "\\(-1728\\)");
        const QString r = "set r to {name:\"a\", v:1}\n";
        add_osa_row("record field", r + "v of r", "1");
        add_osa_row("record printed", r + "r", "name:a, v:1");
        add_osa_row("record in source form", r + "r", "{name:\"a\", v:1}", 0, QString(), "-ss");
        add_osa_row("set field", r + "set v of r to 2\nv of r", "2");
        add_osa_row("record concatenation", r + "r & {w:2}", "name:a, v:1, w:2");
        add_osa_row("first record wins", "{a:1} & {a:2}", "a:1");
        add_osa_row("possessive field", r + "r's name", "a");
        add_osa_row("class of record", r + "class of r", "record");
        add_osa_row("count of record", r + "count of r", "2");
        add_osa_row("record equality ignores order", "{a:1, b:2} = {b:2, a:1}", "true");
        add_osa_row("tell a record", r + "tell r to return its v + 1", "2");
        add_osa_row("missing field", r + "w of r", "", 1, "Can’t get w of \\{name:\"a\", v:1\\}\\. \\(-1728\\)");
        add_osa_row("nested record change", "set L to {{v:1}}\nset v of item 1 of L to 5\nv of item 1 of L", "5");
        add_osa_row("possessive end and beginning", "set L to {2}\nset L's end to 3\nset L's beginning to 1\nL", "1, 2, 3");
        add_osa_row("square brackets make a list", "set [a, b] to [1, [2, 3]]\nb", "{2, 3}", 0, QString(), "-ss");
        add_osa_row("a reference to a list changes the list",
                    "set L to {}\nset R to a reference to L\nrepeat with i from 1 to 3\ncopy i to end of R\nend repeat\nL",
                    "1, 2, 3");
        add_osa_row("whose on a list compiles and fails when run", "every item of {1, 2} whose it > 1", "", 1,
                    "Can’t get every item of \\{1, 2\\} whose …\\. \\(-1728\\)");
    }

    void scripts() { check_osa_row(); }
};

QTEST_MAIN(TestOsaLangLists)
#include "tst_osa_lang_lists.moc"
