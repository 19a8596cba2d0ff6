#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A published page in headless Chromium, driven over its DevTools pipe.

    site_in_browser.py PAGE.html WORK_FOLDER

On a phone (a true 390-pixel viewport, as a phone's browser lays it out):
no element wider than the viewport, nothing to scroll sideways, chart labels
of 12 pixels or more, links and other tap targets 44 pixels tall or more.
Printed (the print style at the paper's width, then the PDFs Chromium makes
on letter and A4): no two tables, figures or charts over each other, nothing past the paper's
edge, no two text boxes of the PDF over each other (pdftotext -bbox), and
every word of the printed tables in the PDF. Prints one line a fault and
ends with status 1 when there is any.
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile

PHONE_WIDTH = 390
# Letter less Chromium's default print margins (0.4 inch each side), at 96 px an inch.
PRINT_WIDTH = 739
# The papers the PDF is printed on: Chromium's default (letter) and A4, a
# little narrower, where the charts are laid out at another size.
PAPERS = {"letter": {}, "A4": {"paperWidth": 8.27, "paperHeight": 11.69}}

PHONE_CHECKS = r"""
(function () {
  var faults = [], width = document.documentElement.clientWidth;
  function name(e) { return e.tagName.toLowerCase() + (e.id ? "#" + e.id : "") +
                     (e.getAttribute("class") ? "." + e.getAttribute("class") : ""); }
  if (width !== %(width)d) faults.push("the viewport is " + width + " px wide, not %(width)d");
  document.querySelectorAll("body *").forEach(function (e) {
    var r = e.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) return;
    if (r.right > width + 0.5 || r.left < -0.5)
      faults.push(name(e) + " reaches " + Math.round(r.left) + " to " + Math.round(r.right) + " px");
  });
  document.querySelectorAll("*").forEach(function (e) {
    if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== "visible")
      faults.push(name(e) + " scrolls sideways: " + e.scrollWidth + " px in " + e.clientWidth);
  });
  document.querySelectorAll("svg.chart text").forEach(function (t) {
    if (getComputedStyle(t).display === "none") return;
    var svg = t.ownerSVGElement, scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    var size = parseFloat(getComputedStyle(t).fontSize) * scale;
    if (size < 12) faults.push("chart text '" + t.textContent + "' of " + size.toFixed(1) + " px in " + svg.id);
  });
  document.querySelectorAll("ul.legend li, figcaption").forEach(function (t) {
    var size = parseFloat(getComputedStyle(t).fontSize);
    if (size < 12) faults.push("chart label '" + t.textContent + "' of " + size + " px");
  });
  document.querySelectorAll("a[href], summary").forEach(function (a) {
    var r = a.getBoundingClientRect();
    if (r.height > 0 && r.height < 44) faults.push("tap target '" + a.textContent + "' " + r.height.toFixed(1) + " px tall");
  });
  return faults;
})()
"""

PRINT_CHECKS = r"""
(function () {
  var faults = [], width = document.documentElement.clientWidth, boxes = [];
  document.querySelectorAll("table, figure, svg.chart").forEach(function (e) {
    var r = e.getBoundingClientRect();
    if (r.width === 0 || r.height === 0 || e.closest("details:not([open])")) return;
    var label = e.querySelector("caption, title") || e;
    var what = e.tagName.toLowerCase() + " '" + label.textContent.replace(/\s+/g, " ").trim().slice(0, 40) + "'";
    if (r.right > width + 0.5) faults.push(what + " runs past the paper's edge: " + Math.round(r.right) + " px of " + width);
    boxes.push([e, r, what]);
  });
  for (var i = 0; i < boxes.length; i++)
    for (var j = i + 1; j < boxes.length; j++) {
      var a = boxes[i], b = boxes[j];
      if (a[0].contains(b[0]) || b[0].contains(a[0])) continue;
      var dx = Math.min(a[1].right, b[1].right) - Math.max(a[1].left, b[1].left);
      var dy = Math.min(a[1].bottom, b[1].bottom) - Math.max(a[1].top, b[1].top);
      if (dx > 1 && dy > 1) faults.push(a[2] + " lies over " + b[2]);
    }
  var words = [];
  document.querySelectorAll("table").forEach(function (t) {
    if (t.closest("details:not([open])") || getComputedStyle(t).display === "none") return;
    words = words.concat(t.innerText.split(/\s+/).filter(function (w) { return w.length; }));
  });
  return {faults: faults, words: words};
})()
"""


class Browser:
    def __init__(self, work):
        profile = tempfile.mkdtemp(prefix="chromium-", dir=work)
        flags = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile, "--remote-debugging-pipe"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        to_browser, self._to_browser = os.pipe()
        self._from_browser, from_browser = os.pipe()

        def pipes():  # the DevTools pipe is the browser's fd 3 (in) and fd 4 (out)
            os.dup2(to_browser, 3)
            os.dup2(from_browser, 4)
        self.process = subprocess.Popen(flags, pass_fds=(3, 4), preexec_fn=pipes,
                                        stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "chromium.log"), "ab"))
        os.close(to_browser)
        os.close(from_browser)
        self.sent, self.pending, self.events = 0, b"", []

    def call(self, method, params=None, session=None):
        self.sent += 1
        message = {"id": self.sent, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.receive()
            if reply.get("id") == self.sent:
                if "error" in reply:
                    raise RuntimeError(method + ": " + json.dumps(reply["error"]))
                return reply["result"]

    def receive(self):
        while b"\0" not in self.pending:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("chromium closed its DevTools pipe")
            self.pending += chunk
        message, self.pending = self.pending.split(b"\0", 1)
        parsed = json.loads(message)
        if "id" not in parsed:
            self.events.append(parsed)
        return parsed

    def open(self, url, metrics, media=""):
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=session)
        self.call("Emulation.setDeviceMetricsOverride", metrics, session=session)
        self.call("Emulation.setEmulatedMedia", {"media": media}, session=session)
        self.events.clear()
        self.call("Page.navigate", {"url": url}, session=session)
        while not any(e.get("method") == "Page.loadEventFired" and e.get("sessionId") == session
                      for e in self.events):
            self.receive()
        return session

    def evaluate(self, session, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                           session=session)
        if "exceptionDetails" in result:
            raise RuntimeError(json.dumps(result["exceptionDetails"]))
        return result["result"]["value"]

    def close(self):
        try:
            self.call("Browser.close")
        except RuntimeError:
            pass
        self.process.wait(timeout=30)


def overlapping_text(pdf):
    """Pairs of word boxes of one PDF page that lie over each other."""
    xml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    faults = []
    for number, page in enumerate(re.findall(r"<page[^>]*>(.*?)</page>", xml, re.S), 1):
        words = [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in re.findall(
            r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>', page)]
        words.sort()
        for i, a in enumerate(words):
            for b in words[i + 1:]:
                if b[0] >= a[2] - 0.5:
                    break  # sorted by left edge: no later word reaches back over a
                if min(a[3], b[3]) - max(a[1], b[1]) > 0.5:
                    faults.append("page %d of the PDF: '%s' lies over '%s'" % (number, a[4], b[4]))
    return faults


def main():
    page, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    url = "file://" + page
    browser = Browser(work)
    faults = []
    try:
        phone = browser.open(url, {"width": PHONE_WIDTH, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        faults += ["on a phone: " + f for f in browser.evaluate(phone, PHONE_CHECKS % {"width": PHONE_WIDTH})]

        printed = browser.open(url, {"width": PRINT_WIDTH, "height": 1000, "deviceScaleFactor": 1, "mobile": False},
                               media="print")
        layout = browser.evaluate(printed, PRINT_CHECKS)
        faults += ["printed: " + f for f in layout["faults"]]
        paper = browser.open(url, {"width": 1280, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
        pdfs = {}
        for name, size in PAPERS.items():
            pdfs[name] = os.path.join(work, os.path.basename(page) + "-" + name + ".pdf")
            with open(pdfs[name], "wb") as out:
                out.write(base64.b64decode(browser.call("Page.printToPDF", size, session=paper)["data"]))
    finally:
        browser.close()
    for name, pdf in pdfs.items():
        faults += ["printed on %s: %s" % (name, f) for f in overlapping_text(pdf)]
        text = re.sub(r"\s+", "", subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True,
                                                  text=True, check=True).stdout)
        missing = [w for w in layout["words"] if w not in text]
        if missing:
            faults.append("printed on %s: %d words of the tables are not in the PDF, such as %s" %
                          (name, len(missing), ", ".join(w[:30] for w in missing[:5])))
    # A few of each kind of fault, and how many there are.
    kinds = {}
    for fault in faults:
        kinds.setdefault(re.sub(r"'.*|[\d.]+ px.*", "", fault), []).append(fault)
    for kind, found in kinds.items():
        for fault in found[:4]:
            print(fault)
        if len(found) > 4:
            print("... and %d more of this kind" % (len(found) - 4))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
