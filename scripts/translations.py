#!/usr/bin/env python3
"""The catalogues in translations/: brings them up to date with the sources,
checks them, writes the pseudo-language and the page's catalogues.

  translations.py update          lupdate over the window's and the page's texts
  translations.py check           every catalogue complete and up to date
  translations.py page OUTDIR     the page's catalogues, OUTDIR/<code>.json
  translations.py fill CODE FILE  a language's translations from a JSON file

The window's texts are found by lupdate; the page's are the string literals
of t() calls in web/*.js, handed to lupdate as a generated source, so that both
live in the same files and each text is translated once.
"""
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUES = os.path.join(ROOT, "translations")
SOURCES = ["src/app", "src/render", "src/balance", "src/setup", "src/builder/PoolChecks.cpp",
           "src/worldcode/GivenWorldCode.cpp"]
LANGUAGES = ["de", "fr", "es", "it", "nl", "pl", "pt_BR", "ja", "zh_CN"]
PAGE_CONTEXT = "Page"
TIP_CONTEXT = "ControlTips"
LUPDATE = shutil.which("lupdate", path="/usr/lib/qt6/bin:" + os.environ.get("PATH", ""))

# A page text: t('text'), t("text", {context: 'Settings', n: count, ...}) or
# marked('text') in a table translated later.
PAGE_CALL = re.compile(
    r"""\b(?:t|marked)\(\s*(?P<q>['"])(?P<text>(?:\\.|(?!(?P=q)).)*)(?P=q)\s*(?:,\s*\{(?P<options>[^}]*)\})?""")
PAGE_TAG = re.compile(r"<[^<>]*\bdata-i18n[^<>]*>")
PAGE_ATTRIBUTE = re.compile(r'data-i18n(-label|-placeholder|-title|-tip)?="([^"]*)"')
PAGE_ATTRIBUTE_CONTEXT = re.compile(r'data-i18n-context="([^"]*)"')
PAGE_CONTEXT_OPTION = re.compile(r"""context:\s*['"]([A-Za-z:]+)['"]""")
PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")
# An accelerator: & before a letter or digit, not the && of a literal &.
ACCELERATOR = re.compile(r"(?<!&)&(?=[^&\s])")


def catalogue_path(code, folder=CATALOGUES):
    return os.path.join(folder, "hexwright_%s.ts" % code)


def js_unquote(text):
    return json.loads('"' + text.replace('\\\'', "'").replace('"', '\\"').replace('\\\\"', '\\"') + '"')


def page_texts():
    """(context, text, numerus) of every t() call of the page."""
    found = []
    web = os.path.join(ROOT, "web")
    with open(os.path.join(web, "index.html"), encoding="utf-8") as page:
        for tag in PAGE_TAG.finditer(page.read()):
            context = PAGE_ATTRIBUTE_CONTEXT.search(tag.group(0))
            for match in PAGE_ATTRIBUTE.finditer(tag.group(0)):
                # A tip is the window's tip of the same control.
                where = TIP_CONTEXT if match.group(1) == "-tip" else context.group(1) if context else PAGE_CONTEXT
                found.append((where, html.unescape(match.group(2)), False))
    for name in sorted(os.listdir(web)):
        if not name.endswith(".js"):
            continue
        with open(os.path.join(web, name), encoding="utf-8") as source:
            # Texts in comments, such as the lookup's own examples, are none.
            code = re.sub(r"^\s*//.*$", "", source.read(), flags=re.M)
            for match in PAGE_CALL.finditer(code):
                options = match.group("options") or ""
                context = PAGE_CONTEXT_OPTION.search(options)
                found.append((context.group(1) if context else PAGE_CONTEXT,
                              js_unquote(match.group("text")), re.search(r"\bn\s*:", options) is not None))
    return found


def page_source(folder):
    """The page's own texts as a C++ file lupdate reads."""
    path = os.path.join(folder, "PageTexts.cpp")
    with open(path, "w", encoding="utf-8") as out:
        for context, text, numerus in page_texts():
            if context != PAGE_CONTEXT:
                continue
            macro = "QT_TRANSLATE_N_NOOP" if numerus else "QT_TRANSLATE_NOOP"
            out.write('%s("%s", %s)\n' % (macro, context, json.dumps(text, ensure_ascii=False)))
    return path


def run_lupdate(folder):
    with tempfile.TemporaryDirectory() as scratch:
        sources = [os.path.join(ROOT, s) for s in SOURCES] + [page_source(scratch)]
        common = [LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines",
                  "-extensions", "cpp,h", "-tr-function-alias",
                  "QT_TRANSLATE_NOOP+=HEXWRIGHT_TEXT,QT_TRANSLATE_N_NOOP+=HEXWRIGHT_COUNTED_TEXT", "-I", os.path.join(ROOT, "src")] + sources
        subprocess.run(common + ["-ts"] + [catalogue_path(c, folder) for c in LANGUAGES], check=True)
        # English speaks its source texts; its catalogue holds only the plural forms.
        subprocess.run(common + ["-pluralonly", "-ts", catalogue_path("en", folder)], check=True)
    write_pseudo(folder)


def messages(path):
    return messages_of(ElementTree.parse(path).getroot())


def source_of(message):
    return message.findtext("source")


def forms_of(message):
    translation = message.find("translation")
    numerus = translation.findall("numerusform")
    return [form.text or "" for form in numerus] if numerus else [translation.text or ""]


# The pseudo-language: each text about 40 % longer, accented, in brackets, so
# that a cut or an untranslated text shows at a glance.
ACCENTS = str.maketrans("aeiouyAEIOUYcnsz", "âëïöûÿÂËÏÖÛŸçñšž")


def pseudo(text):
    parts = re.split(r"(%(?:n|L?[1-9])|&&|&|<[^>]*>|\t.*$|\\n|\n)", text)
    out = "".join(part if i % 2 else part.translate(ACCENTS) for i, part in enumerate(parts))
    letters = len(re.sub(r"%(?:n|L?[1-9])|<[^>]*>|&", "", text.split("\t")[0]))
    padding = "~" * max(1, round(letters * 0.4) - 2)
    tab = out.find("\t")
    if tab >= 0:
        return "[" + out[:tab] + " " + padding + "]" + out[tab:]
    return "[" + out + " " + padding + "]"


def write_pseudo(folder):
    tree = ElementTree.parse(catalogue_path("de", folder))
    root = tree.getroot()
    root.set("language", "en")
    for _, message in messages_of(root):
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        text = source_of(message)
        numerus = translation.findall("numerusform")
        if numerus:
            for form in numerus:
                translation.remove(form)
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(catalogue_path("pseudo", folder), encoding="utf-8", xml_declaration=True)


def messages_of(root):
    for context in root.iter("context"):
        for message in context.iter("message"):
            yield context.findtext("name"), message


def problems_of(path):
    problems = []
    for context, message in messages(path):
        text = source_of(message)
        where = "%s: %s: %r" % (os.path.basename(path), context, text)
        translation = message.find("translation")
        kind = translation.get("type")
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append("%s is %s" % (where, kind))
            continue
        forms = forms_of(message)
        if message.get("numerus") == "yes" and len(forms) == 0:
            problems.append("%s has no plural forms" % where)
        for form in forms:
            if not form.strip():
                problems.append("%s has an empty translation" % where)
                continue
            wanted = sorted(set(PLACEHOLDER.findall(text)) - ({"%n"} if message.get("numerus") == "yes" else set()))
            got = sorted(set(PLACEHOLDER.findall(form)) - {"%n"})
            if [p for p in wanted if p != "%n"] != got:
                problems.append("%s: %r keeps %s of %s" % (where, form, got, wanted))
            if len(ACCELERATOR.findall(text)) != len(ACCELERATOR.findall(form)):
                problems.append("%s: %r has %d accelerators, the source %d" % (
                    where, form, len(ACCELERATOR.findall(form)), len(ACCELERATOR.findall(text))))
            if text.count("\t") != form.count("\t") or ("\t" in text and text.split("\t")[1] != form.split("\t")[1]):
                problems.append("%s: %r changes the shortcut" % (where, form))
    return problems


def check():
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for name in os.listdir(CATALOGUES):
            if name.endswith(".ts"):
                shutil.copy(os.path.join(CATALOGUES, name), scratch)
        run_lupdate(scratch)
        for name in sorted(os.listdir(scratch)):
            if not name.endswith(".ts"):
                continue
            with open(os.path.join(scratch, name), encoding="utf-8") as fresh, \
                    open(os.path.join(CATALOGUES, name), encoding="utf-8") as kept:
                if fresh.read() != kept.read():
                    problems.append("%s is not up to date with the sources: run scripts/translations.py update" % name)
        for code in LANGUAGES + ["en"]:
            problems += problems_of(catalogue_path(code, scratch))
    known = {(c, source_of(m)) for c, m in messages(catalogue_path("de"))}
    for context, text, _ in page_texts():
        if (context, text) not in known:
            problems.append("web: %s: %r is in no catalogue" % (context, text))
    # tr() in a class of the program looks its texts up under the namespaced
    # class name; a table marked for the bare name is never found.
    for context in sorted({c for c, _ in messages(catalogue_path("de"))}):
        if re.fullmatch(r"C[A-Z]\w+", context):
            problems.append("context %s: a class's texts are looked up as hexwright::%s" % (context, context))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def page_contexts():
    """The contexts the page looks texts up in by a variable, which go whole."""
    web = os.path.join(ROOT, "web")
    used = {"Settings"}
    for name in os.listdir(web):
        if name.endswith(".js"):
            with open(os.path.join(web, name), encoding="utf-8") as source:
                used |= set(PAGE_CONTEXT_OPTION.findall(source.read()))
    return used


def page_catalogues(out):
    os.makedirs(out, exist_ok=True)
    wanted = {(c, t) for c, t, _ in page_texts()}
    whole = page_contexts()
    for code in LANGUAGES + ["en"]:
        catalogue = {}
        for context, message in messages(catalogue_path(code)):
            text = source_of(message)
            # The model's and the core's words reach the page as data, so
            # their contexts go whole.
            if (context, text) not in wanted and context not in whole:
                continue
            forms = forms_of(message)
            catalogue.setdefault(context, {})[text] = forms if message.get("numerus") == "yes" else forms[0]
        with open(os.path.join(out, "%s.json" % code.replace("_", "-")), "w", encoding="utf-8") as f:
            json.dump(catalogue, f, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


def fill(code, path):
    """Writes the translations of a JSON file, {context: {source: text or
    [plural forms]}}, into a catalogue, leaving the entries it lacks as they are."""
    with open(path, encoding="utf-8") as f:
        given = json.load(f)
    target = catalogue_path(code)
    tree = ElementTree.parse(target)
    missing = []
    for context, message in messages_of(tree.getroot()):
        text = source_of(message)
        value = given.get(context, {}).get(text, given.get("*", {}).get(text))
        if value is None:
            if message.find("translation").get("type") == "unfinished":
                missing.append((context, text))
            continue
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in translation.findall("numerusform"):
                translation.remove(form)
            translation.text = None
            for form in value if isinstance(value, list) else [value]:
                ElementTree.SubElement(translation, "numerusform").text = form
        else:
            translation.text = value
    tree.write(target, encoding="utf-8", xml_declaration=True)
    # lupdate's own layout again, so that the check compares like with like.
    run_lupdate(CATALOGUES)
    for context, text in missing:
        print("untranslated: %s: %r" % (context, text))


def main(argv):
    if len(argv) >= 2 and argv[1] == "update":
        run_lupdate(CATALOGUES)
        return 0
    if len(argv) >= 2 and argv[1] == "check":
        return check()
    if len(argv) == 4 and argv[1] == "fill":
        fill(argv[2], argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "page":
        page_catalogues(argv[2])
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
