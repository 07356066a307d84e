#!/usr/bin/python3
"""Serves the browser build's folder (build-web/zelmora-web-VERSION/) on this machine only, to try
the page in a browser and to test it.

Usage: serve.py [--port PORT] [--gzip] FOLDER

The server listens on 127.0.0.1 alone; PORT 0 takes any free port. Once it listens it prints one
line, "Zelmora: http://127.0.0.1:PORT/", which a test waits for to learn the address. It answers
GET and HEAD with the types a browser insists on: application/wasm for the program (without it
the browser cannot compile the program while it downloads, and falls back to a slower path with a
warning), application/manifest+json for the manifest, text/javascript for the scripts and the
service worker.

A file is sent compressed when the browser accepts it and a compressed copy lies beside it:
FILE.br for brotli, FILE.gz for gzip (as a web server with precompressed files would). With
--gzip, the files that compress well and have no such copy are compressed here, once per version of
the file, so that a test measures about what a real server would send.
"""

import argparse
import email.utils
import gzip
import http.server
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".css": "text/css; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}
# Pictures are compressed already; compressing them again only costs time.
COMPRESSIBLE = {".html", ".js", ".mjs", ".wasm", ".webmanifest", ".json", ".svg", ".css", ".txt"}


def accepted_encodings(header):
    """The codings that an Accept-Encoding header accepts: those it names with a weight above 0."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        weight = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name and weight > 0:
            accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "ZelmoraServe"
    protocol_version = "HTTP/1.1"
    root = "."
    gzip_on_the_fly = False
    # (path, size, mtime) -> gzip bytes, for --gzip.
    compressed = {}
    compressed_lock = threading.Lock()

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def log_message(self, format, *args):
        sys.stderr.write("serve: %s %s\n" % (self.address_string(), format % args))

    def answer(self, send_body):
        url_path = urllib.parse.urlsplit(self.path).path
        path = self.local_path(url_path)
        if path is None:
            return self.fail(404)
        if os.path.isdir(path):
            # The page's addresses are relative, so the folder's address must end with a slash
            # for them to resolve inside it.
            if not url_path.endswith("/"):
                return self.redirect(url_path + "/")
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return self.fail(404)
        extension = os.path.splitext(path)[1].lower()
        content_type = TYPES.get(extension, "application/octet-stream")
        coding, source = self.coding(path, extension)
        # The service worker asks whether the browser's copy is still current before it keeps
        # a file; the answer to a current one has no body. Each coding is a version of its own.
        status = os.stat(source)
        tag = '"%x-%x%s"' % (status.st_size, status.st_mtime_ns, "-" + coding if coding else "")
        if self.is_current(tag, status.st_mtime):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        body = self.body(path, source, coding)
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(status.st_mtime, usegmt=True))
        if coding:
            self.send_header("Content-Encoding", coding)
        if extension in COMPRESSIBLE:
            self.send_header("Vary", "Accept-Encoding")
        # The browser asks again every time; the service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def is_current(self, tag, mtime):
        """Whether the request's conditions say the browser holds this version of the file."""
        match = self.headers.get("If-None-Match")
        if match is not None:
            return tag in [t.strip() for t in match.split(",")] or match.strip() == "*"
        since = self.headers.get("If-Modified-Since")
        if since is not None:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
        return False

    def coding(self, path, extension):
        """How the file goes out: (coding or None, the file that holds those bytes)."""
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for coding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if coding in accepted and os.path.isfile(path + suffix):
                return coding, path + suffix
        if self.gzip_on_the_fly and extension in COMPRESSIBLE and "gzip" in accepted:
            return "gzip", path
        return None, path

    def body(self, path, source, coding):
        with open(source, "rb") as f:
            data = f.read()
        if coding != "gzip" or source != path:
            return data
        status = os.stat(path)
        key = (path, status.st_size, status.st_mtime_ns)
        with self.compressed_lock:
            packed = self.compressed.get(key)
            if packed is None:
                packed = gzip.compress(data, compresslevel=9, mtime=0)
                self.compressed[key] = packed
        return packed

    def local_path(self, url_path):
        """The file a URL path names inside the folder, or None for one that leaves it."""
        parts = [p for p in posixpath.normpath(urllib.parse.unquote(url_path)).split("/") if p]
        if any(p in (".", "..") or "\\" in p or "\0" in p for p in parts):
            return None
        return os.path.join(self.root, *parts)

    def redirect(self, location):
        self.send_response(301)
        self.send_header("Location", urllib.parse.quote(location))
        self.send_header("Content-Length", "0")
        self.end_headers()

    def fail(self, status):
        body = ("%d\n" % status).encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description="Serves Zelmora's page folder on 127.0.0.1.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8000, help="0 for any free port")
    parser.add_argument("--gzip", action="store_true",
                        help="compress here the files that have no .gz or .br copy")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        parser.error("%s has no index.html" % args.folder)
    Handler.root = os.path.abspath(args.folder)
    Handler.gzip_on_the_fly = args.gzip
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    print("Zelmora: http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
