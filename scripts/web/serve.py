#!/usr/bin/env python3
"""Serves the built page folder; a browser that accepts gzip gets the .gz made beside each file.

  serve.py FOLDER PORT [BIND]
"""
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream", ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        gz = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not os.path.isfile(gz) or os.path.getmtime(gz) < os.path.getmtime(path):
            return super().send_head()
        f = open(gz, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, *args):
        if os.environ.get("SERVE_WEB_QUIET") != "1":
            super().log_message(*args)


if __name__ == "__main__":
    folder, port = sys.argv[1], int(sys.argv[2])
    bind = sys.argv[3] if len(sys.argv) > 3 else "0.0.0.0"
    handler = lambda *a, **k: PageHandler(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer((bind, port), handler)
    print(f"serving {folder} on port {server.server_address[1]}", flush=True)  # port 0: the one chosen
    server.serve_forever()
