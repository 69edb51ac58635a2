// Tells the app, once, that the reader has reached the end of the page.
(function () {
  var sent = false;
  function check() {
    if (sent) return;
    var end = window.innerHeight + window.scrollY >= document.documentElement.scrollHeight - 2;
    if (end) {
      sent = true;
      if (window.appBridge && window.appBridge.postMessage) window.appBridge.postMessage("scrollToEnd");
    }
  }
  window.addEventListener("scroll", check);
  window.addEventListener("load", check);
})();
