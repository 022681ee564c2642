#!/usr/bin/env python3
"""Checks that each manual page quotes the game in its own language: every text the English page
quotes between curly quotes is one of the English catalogue's translations, every one the French
page quotes between guillemets one of the texts the game is written in. Spaces are compared
collapsed, so that a text's trailing space or line break does not count.

Usage: man_quotes.py CATALOGUE.ts ENGLISH_PAGE.txt FRENCH_PAGE.txt (the pages as rendered)
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def words(text):
    return " ".join(text.split())


def main(catalogue, english_page, french_page):
    messages = [(message.findtext("source"), message.findtext("translation"))
                for message in ElementTree.parse(catalogue).getroot().iter("message")]
    pages = [("English", english_page, "\u201c(.*?)\u201d", {words(english) for _, english in messages}),
             ("French", french_page, "\u00ab(.*?)\u00bb", {words(french) for french, _ in messages})]
    wrong = 0
    for language, page, quote, texts in pages:
        with open(page, encoding="utf-8") as rendered:
            quoted = [words(text) for text in re.findall(quote, words(rendered.read()))]
        if not quoted:
            print(f"the {language} page quotes no text of the game")
            wrong += 1
        for text in quoted:
            if text not in texts:
                print(f"the {language} page quotes \"{text}\", which is not one of the game's {language} texts")
                wrong += 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
