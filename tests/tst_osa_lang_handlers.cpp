#include "support/osa_script_table.h"

#include <QtTest>

// Handlers, scopes, errors and control flow.
class TestOsaLangHandlers : public QObject {
    Q_OBJECT

private slots:
    void scripts_data()
    {
        add_osa_script_columns();
        add_osa_row("handler", "on add(a, b)\nreturn a + b\nend add\nadd(2, 3)", "5");
        add_osa_row("to handler", "to twice(x)\nreturn x * 2\nend twice\ntwice(4)", "8");
        add_osa_row("my call", "on f()\nreturn 1\nend f\nmy f()", "1");
        add_osa_row("call inside tell", "on f()\nreturn 7\nend f\ntell application \"Finder\"\nmy f()\nend tell", "7");
        add_osa_row("recursion", "on fact(n)\nif n ≤ 1 then return 1\nreturn n * fact(n - 1)\nend fact\nfact(10)",
                    "3628800");
        add_osa_row("handler result is its last value", "on f()\nset x to 3\nend f\nf()", "3");
        add_osa_row("end without name", "on f()\nreturn 2\nend\nf()", "2");
        add_osa_row("locals stay local", "set x to 1\non f()\nset x to 5\nend f\nf()\nx", "1");
        add_osa_row("run-handler variables are not global", "set x to 1\non f()\nreturn x\nend f\nf()", "", 1,
                    "The variable x is not defined\\. \\(-2753\\)");
        add_osa_row("global", "global g\nset g to 1\non bump()\nset g to g + 1\nend bump\nbump()\ng", "2");
        add_osa_row("global inside a handler", "on f()\nglobal g\nset g to 4\nend f\nf()\non h()\nglobal g\nreturn g\nend h\nh()",
                    "4");
        add_osa_row("top-level variable is the global a handler declares",
                    "set x to 3\non bump()\nglobal x\nset x to x + 1\nend bump\nbump()\nx", "4");
        add_osa_row("property", "property counter : 10\non bump()\nset counter to counter + 1\nend bump\nbump()\ncounter", "11");
        add_osa_row("my property", "property p : 1\nset my p to 2\nmy p", "2");
        add_osa_row("local declaration", "local a, b\nset a to 1\na", "1");
        add_osa_row("run handler with arguments", "on run argv\nreturn (count of argv) & item 1 of argv\nend run", "2, a",
                    0, QString(), QString(), "a b");
        add_osa_row("run handler without arguments", "on run\nreturn 3\nend run", "3");
        add_osa_row("wrong number of arguments", "on f(a)\nend f\nf(1, 2)", "", 1, "\\(-1721\\)");
        add_osa_row("unknown handler", "nothere(1)", "", 1, "nothere.*\\(-1708\\)");
        add_osa_row("stack overflow is an error", "on f(n)\nreturn f(n + 1)\nend f\nf(1)", "", 1, "Stack overflow\\. \\(-2706\\)");
        add_osa_row("try catches", "try\n1 / 0\non error m number n\nreturn n\nend try", "-2701");
        add_osa_row("try without handler", "try\nerror \"x\"\nend try\n5", "5");
        add_osa_row("error message", "try\nerror \"boom\" number 42\non error m\nreturn m\nend try", "boom");
        add_osa_row("error number only", "try\n\"abc\" as integer\non error number n\nreturn n\nend try", "-1700");
        add_osa_row("undefined variable number", "try\nset x to nope\non error number n\nreturn n\nend try", "-2753");
        add_osa_row("rethrow", "try\nerror \"a\" number 5\non error m number n\nerror m & \"!\" number n\nend try", "", 1,
                    "execution error: a! \\(5\\)");
        add_osa_row("number filter", "try\nerror \"c\" number -128\non error number -128\nreturn \"canceled\"\nend try",
                    "canceled");
        add_osa_row("other numbers pass a filter", "try\nerror \"x\" number 3\non error number -128\nend try", "", 1,
                    "x \\(3\\)");
        add_osa_row("end error", "try\nerror\non error\nreturn 1\nend error", "1");
        add_osa_row("error inside a handler is caught outside", "on f()\nerror \"in\" number 9\nend f\ntry\nf()\non error m\nm\nend try",
                    "in");
        add_osa_row("repeat with from to by", "set s to 0\nrepeat with i from 10 to 1 by -3\nset s to s + i\nend repeat\ns",
                    "22");
        add_osa_row("repeat until", "set n to 0\nrepeat until n = 3\nset n to n + 1\nend repeat\nn", "3");
        add_osa_row("exit repeat", "set n to 0\nrepeat\nset n to n + 1\nif n > 4 then exit repeat\nend repeat\nn", "5");
        add_osa_row("huge count with exit", "set n to 0\nrepeat 1.0E+9 times\nset n to n + 1\nif n = 10 then exit repeat\nend repeat\nn",
                    "10");
        add_osa_row("else if", "set x to 5\nif x < 3 then\n\"a\"\nelse if x < 6 then\n\"b\"\nelse\n\"c\"\nend if", "b");
        add_osa_row("with timeout", "with timeout of 5 seconds\n2\nend timeout", "2");
        add_osa_row("ignoring application responses",
                    "ignoring application responses\ntell application \"Spotify\" to playpause\nend ignoring",
                    "tell application \"Spotify\" to playpause");
        add_osa_row("it is running", "tell application \"Spotify\"\nif it is not running then return \"off\"\nend tell",
                    "application \"Spotify\" is running\noff");
        add_osa_row("nested tell", "tell application \"A\"\ntell application \"B\" to play\nend tell",
                    "tell application \"B\" to play");
        add_osa_row("round", "{round 2.5, round 3.5, round 2.5 rounding up, round -2.5 rounding down, "
                             "round 2.7 rounding toward zero, round 2.5 rounding as taught in school}",
                    "2, 4, 3, -3, 2, 3");
        add_osa_row("number forms", "{7 div 2, 7 mod 2, 2 ^ 3, \"4\" as integer, 3 as real, 1.5 as text}",
                    "3, 1, 8.0, 4, 3.0, 1.5");
        add_osa_row("random number in range", "set r to random number from 1 to 6\nr ≥ 1 and r ≤ 6 and class of r is integer",
                    "true");
        add_osa_row("pi", "pi", "3.14159265359");
        add_osa_row("worded comparisons", "{3 is greater than 2, 3 is not less than 3, 2 comes before 3, 4 ≠ 4}",
                    "true, true, true, false");
        add_osa_row("date parts", "set d to date \"12/25/2026 10:30:15\"\n{year of d, month of d, day of d, hours of d, minutes of d}",
                    "2026, December, 25, 10, 30");
        add_osa_row("month as integer", "month of (date \"12/25/2026\") as integer", "12");
        add_osa_row("date arithmetic", "set d to date \"1/1/2026\"\nday of (d + 2 * days)", "3");
        add_osa_row("date difference", "(date \"1/2/2026\") - (date \"1/1/2026\")", "86400");
        add_osa_row("time string", "time string of (date \"1/1/2026 14:05:09\")", "2:05:09 PM");
        add_osa_row("date string", "date string of (date \"1/1/2026\")", "Thursday, January 1, 2026");
        add_osa_row("current date", "class of (current date)", "date");
        add_osa_row("given parameters in any order",
                    "on area given width:w, height:h\nreturn w - h\nend area\narea given height:1, width:10", "9");
        add_osa_row("preposition labels, called above the definition",
                    "sumRange from 2 thru 4\non sumRange from a thru b\nreturn a + b\nend sumRange", "6");
        add_osa_row("with label is given true", "on greet given polite:p\nreturn p\nend greet\ngreet with polite", "true");
        add_osa_row("missing given parameter", "on f given a:x\nreturn x\nend f\nf given b:1", "", 1, "\\(-1721\\)");
        add_osa_row("to as a label and an article before a parameter",
                    "to sayHello to someone\nreturn \"Hello \" & someone\nend sayHello\n"
                    "on rock around the clock\nreturn clock\nend rock\n(sayHello to \"Herb\") & (rock around \"!\")",
                    "Hello Herb!");
        add_osa_row("interleaved parameters",
                    "on addNumber:a toNumber:b\nreturn a + b\nend addNumber:toNumber:\nmy addNumber:2 toNumber:3", "5");
        add_osa_row("script object property and handler",
                    "script Counter\nproperty n : 0\non bump()\nset n to n + 1\nend bump\nend script\n"
                    "Counter's bump()\ntell Counter to bump()\n{n of Counter, class of Counter}",
                    "2, script");
        add_osa_row("constructor makes separate objects",
                    "on make(v)\nscript\nproperty n : v\nend script\nend make\nset a to make(1)\nset b to make(2)\n"
                    "set n of a to 5\n{a's n, b's n}",
                    "5, 2");
        add_osa_row("parent handler calls the child's",
                    "script Base\non describe()\nreturn my kind()\nend describe\non kind()\nreturn \"base\"\nend kind\n"
                    "end script\nscript Child\nproperty parent : Base\non kind()\nreturn \"child\"\nend kind\nend script\n"
                    "Child's describe()",
                    "child");
        add_osa_row("my call inside tell of an object goes to the script",
                    "on label()\nreturn \"top\"\nend label\nscript S\non label()\nreturn \"S\"\nend label\nend script\n"
                    "tell S\n{label(), my label()}\nend tell",
                    "S, top");
        add_osa_row("object without the handler", "script S\nend script\nS's nothing()", "", 1,
                    "«script S» doesn’t understand the “nothing” message\\. \\(-1708\\)");
        add_osa_row("run script text and object", "script S\non run\nreturn 2\nend run\nend script\n"
                                                  "(run script \"20 + 1\") + (run script S)",
                    "23");
        add_osa_row("run script with parameters",
                    "run script \"on run {a, b}\nreturn b & a\nend run\" with parameters {\"x\", \"y\"}", "yx");
        add_osa_row("run script error keeps its number", "run script \"error \\\"x\\\" number 7\"", "", 1,
                    "execution error: x \\(7\\)");
        add_osa_row("on error with articles", "try\nerror \"stop\" number 9\non error the msg number the n\nreturn msg & n\nend try",
                    "stop9");
        add_osa_row("continue goes to the parent's handler",
                    "script B\non greet(n)\nreturn \"hi \" & n\nend greet\nend script\n"
                    "script K\nproperty parent : B\non greet(n)\ncontinue greet(n)\nreturn result & \"!\"\nend greet\nend script\n"
                    "K's greet(\"x\")",
                    "hi x!");
        add_osa_row("continue with no parent handler", "on f()\ncontinue f()\nend f\nf()", "", 1,
                    "doesn’t understand the “f” message\\. \\(-1708\\)");
        add_osa_row("continue quit in a quit handler compiles", "on quit\ncontinue quit\nend quit\n5", "5");
        add_osa_row("continue before a value", "continue 3", "", 1, "syntax error");
        add_osa_row("handler inside using terms from",
                    "using terms from application \"Music\"\non twice(x)\nreturn x * 2\nend twice\nend using terms from\ntwice(4)",
                    "8");
        add_osa_row("handler inside using terms from inside a handler", "on f()\nusing terms from application \"Music\"\n"
                    "on g()\nend g\nend using terms from\nend f", "", 1, "syntax error");
    }

    void scripts() { check_osa_row(); }
};

QTEST_MAIN(TestOsaLangHandlers)
#include "tst_osa_lang_handlers.moc"
