#!/usr/bin/env python3
"""Takes the pictures of the gallery: each script of this folder played at every size and in every language.

In a script, `shot @name` saves OUT/<script>/<lang>-<size>-<name>.png, and `{KEY}` stands for that text in the
language of the run, read from content/text, so that one script taps the same buttons in all four languages.
"""
import argparse, concurrent.futures, glob, os, re, subprocess, sys, tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SIZES = ["960x640", "1920x1280", "1280x720", "1024x768"]
LANGS = ["en", "fr", "es", "pt"]


def read_texts():
    texts = {}
    for path in glob.glob(os.path.join(ROOT, "content", "text", "*.txt")):
        key = None
        for line in open(path, encoding="utf-8"):
            if re.match(r"^[A-Z0-9_]+\s*$", line):
                key = line.strip()
            match = re.match(r"^  ([a-z]{2}): (.*)$", line)
            if key and match:
                texts.setdefault(match.group(1), {})[key] = match.group(2)
    return texts


def expand(script, lang, size, out, texts):
    def text(match):
        value = texts[lang].get(match.group(1))
        if value is None:
            sys.exit(f"no text {match.group(1)} in {lang}")
        return value.replace('"', '\\"')

    body = re.sub(r"\{([A-Z0-9_]+)\}", text, script)
    return re.sub(r"^shot @(\S+)", lambda m: f"shot {out}/{lang}-{size}-{m.group(1)}.png", body, flags=re.M)


def play(player, path, lang, size, out, texts):
    name = os.path.splitext(os.path.basename(path))[0]
    folder = os.path.join(out, name)
    os.makedirs(folder, exist_ok=True)
    script = expand(open(path, encoding="utf-8").read(), lang, size, folder, texts)
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([player, "--data-dir", data, "--size", size, "--lang", lang, "-"], input=script,
                             text=True, capture_output=True)
    status = "ok" if run.returncode == 0 else f"failed ({run.returncode})"
    tail = "" if run.returncode == 0 else "\n" + "\n".join((run.stdout + run.stderr).splitlines()[-8:])
    return f"{name} {lang} {size}: {status}{tail}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--player", default=os.path.join(ROOT, "build", "sanitize", "bin", "whiskora-play"))
    parser.add_argument("--out", default="/tmp/whiskora-gallery")
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--langs", default=",".join(LANGS))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("scripts", nargs="*")
    args = parser.parse_args()
    scripts = args.scripts or sorted(glob.glob(os.path.join(os.path.dirname(__file__), "*.play")))
    texts = read_texts()
    runs = [(s, l, z) for s in scripts for l in args.langs.split(",") for z in args.sizes.split(",")]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for line in pool.map(lambda r: play(args.player, *r, args.out, texts), runs):
            print(line, flush=True)


if __name__ == "__main__":
    main()
